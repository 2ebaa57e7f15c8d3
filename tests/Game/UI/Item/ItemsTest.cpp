/*
 * Tests item cells, reward windows, the bag, price labels, a progress bar and the buying dialogs
 * on small tables defined in the fixture. Item and reward ids from those tables are turned into
 * cells or windows, tapped by screen path, and the outcome is read from the player's balances or
 * from what is still visible. Balances and items live in singletons, so the fixture sets gold and
 * diamonds to zero and the tests compare absolute amounts. Server answers are imitated by feeding
 * a message to the network manager.
 */
#include "Core/Load/LoadManager.h"
#include "Core/Net/NetManager.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Item/CommonBar.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Item/ItemPropSimple.h"
#include "Game/UI/Item/NodePriceBase.h"
#include "Game/UI/Tips/CommonTipsType.h"
#include "Game/User/RewardTool.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

// Rows of the item table below. kPack opens a choice from reward 7, named in its Para1, and
// kMarked has BagShow 0, which keeps it out of the bag.
constexpr int kPack = 2001;
constexpr int kKey = 2002;
constexpr int kMarked = 2003;

class ItemsTest : public GameTest {
 protected:
  ItemsTest() {
    AddTable("tbitem",
             "Id\tType\tQuality\tName\tDesc\tIcon\tPara1\tBagShow\tBagSort\tBagUse\n"
             "2001\t1\t5\tCrate\tPick one\tImage/Item/Item_Icon_1010001\t7\t1\t1\t1\n"
             "2002\t2\t2\tKey\tOpens\tImage/Item/Item_Icon_1020001\t\t1\t2\t0\n"
             "2003\t3\t1\tPlan\tBuilds\tImage/Item/Item_Icon_1050001\t\t0\t3\t0");
    // Reward 7 starts with a resource and goes on with two items, which lets tests check the order
    // of cells; reward 8 is a single pack, for shrinking a row.
    AddTable("tbreward", "Id\tContent\n7\t1|12345,2002|2,2003|1\n8\t2001|1");
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|1\n540\t0|1|2\n701\t3");
    // Price holds one diamond price per purchase, 10 and then 20, and each purchase brings 15
    // energy.
    AddTable("tbenergy", "Id\tMaxPoint\tRestoreSec\tPrice\tBuyNum\tAdMax\tAdNum\n1001\t20\t600\t10|20\t15\t1\t5");
    StartFramework();
    UserModels::Load();
    // Done after the user data is loaded, so that loading cannot change the zeros the tests start
    // from.
    User().SetGoldCoins(0);
    User().SetDiamond(0);
  }

  static UserManager& User() { return UserManager::Instance(); }
  static UIManager& Windows() { return UIManager::Instance(); }
  static std::string TextAt(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }

  template <class View>
  static Ref<View> Place(std::string_view path) {
    return Instantiate(Assets::Load<Template>(path), Windows().MainUILayer)->GetComponent<View>();
  }

  /// "id:count" of each cell that shows below the object.
  static std::vector<std::string> Cells(Ref<GameObject> parent) {
    std::vector<std::string> cells;
    // The lookup passes over spare cells that a reused row keeps hidden, although they remain its
    // children.
    for (const Ref<ItemPropBase> cell : parent->GetComponentsInChildren<ItemPropBase>()) {
      cells.push_back(fmt::format("{}:{}", cell->ItemId, cell->Count()));
    }
    return cells;
  }

  void Open(const UIDataInfo& window, Arguments para = {}) {
    Windows().OpenUI(window, std::move(para));
    RunSeconds(0.5f);
  }

  void Tap(Vec2 point) {
    Input::SendPointerMove(point);
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunSeconds(0.5f);
  }
  // A path may end in #n, which picks the nth match counted from one, as in Add#2.
  void Tap(std::string_view path) { Tap(Screen::PointToPress(path)); }
};

TEST_F(ItemsTest, AReusedCellKeepsNothingOfItsLastItem) {
  const auto cell = Place<ItemPropBase>("Prefab/UI/Item/ItemProp");
  // The cell is first given a received mark and then a pack, so that the gold set last could
  // inherit either the tick or the pack's tap action.
  cell->OnUpdateView(kMarked, 1);
  cell->SetReceived(true);
  EXPECT_TRUE(Shows("Tick2"));

  cell->OnUpdateView(kPack, 1);
  cell->OnUpdateView(1, 12345);
  EXPECT_FALSE(cell->Received());
  EXPECT_FALSE(cell->Tick2->IsActiveSelf());
  EXPECT_EQ(TextAt("TextNum"), "x12.3K");
  Tap("ItemProp");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::CommonPackUse));

  cell->OnUpdateView(kPack, 0);
  EXPECT_FALSE(Shows("TextNum"));
  Tap("ItemProp");
  EXPECT_TRUE(Shows("Choices"));
  EXPECT_FALSE(Shows("Add")) << "outside the bag a pack is only previewed";
}

TEST_F(ItemsTest, RewardCellsAreReusedAndAnUnknownIdIsSkipped) {
  const auto row = Spawn(R"(<Row size="900 200"/>)", Windows().MainUILayer);
  const auto positions = GameTool::SetRewardComponent(row, {{1, 5}, {9999, 1}, {kKey, 2}}, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("9999")));
  EXPECT_THAT(Cells(row), ElementsAre("1:5", "2002:2"));
  // Two cells centred on 960 stand 144 apart, which puts the last one 72 to the right. A gap kept
  // for the unknown 9999 would push it further.
  EXPECT_THAT(positions.back(), IsAt(960 + 72, 540));

  GameTool::SetRewardComponent(row, 7, 1);
  EXPECT_THAT(Cells(row), ElementsAre("1:12345", "2002:2", "2003:1"));
  GameTool::SetRewardComponent(row, 8, 0.5f);
  EXPECT_THAT(Cells(row), ElementsAre("2001:1"));
  // The row had grown to three cells for reward 7; two of them are now hidden and kept for reuse.
  EXPECT_EQ(row->ChildCount(), 3);
}

TEST_F(ItemsTest, CellsFilledOnAHiddenPageShowTheirItemAndKeepTheWindowsAction) {
  const auto row = Spawn(R"(<Row active="false"/>)", Windows().MainUILayer);
  int taps = 0;
  // The cells are filled before their row has ever been active, so nothing they do on first
  // activation may wipe the icon, the scale or the tap action.
  GameTool::SetRewardComponent(row, 8, 0.5f, {this, [&] { ++taps; }});
  row->SetActive(true);
  RunFrames();
  Tap("ItemProp");
  EXPECT_EQ(taps, 1);
  EXPECT_NE(row->GetComponentInChildren<ItemPropBase>()->Icon->sprite, nullptr);
  EXPECT_FLOAT_EQ(row->Child(0)->LocalScale().x, 0.5f);
}

TEST_F(ItemsTest, SimpleCellsListItemsBeforeResources) {
  std::vector cells{Place<ItemPropSimpleBase>("Prefab/UI/Item/ItemPropSimple")};
  // Starts from one cell and grows the vector to three. Reward 7 names the gold first, yet here it
  // comes last, and its amount is not shortened.
  ItemPropSimple::FillItemPropSimple(cells, 7);
  ASSERT_EQ(cells.size(), 3);
  EXPECT_EQ(cells[0]->NumText->GetText(), "2");
  EXPECT_EQ(cells[2]->NumText->GetText(), "12345");
}

TEST_F(ItemsTest, ALocalRewardIsShownGrantedOnceAndFliesOnClosing) {
  // Gives the gold icons somewhere to fly, as this fixture places no lobby.
  FlyEffectManager::Instance().FlyTargetTransforms[FlyType::Gold] = Windows().MainUILayer;
  RewardTool::Reward(7, kShowReward);
  RunSeconds(0.5f);
  EXPECT_THAT(Cells(Windows().BaseLayer), ElementsAre("1:12345", "2002:2", "2003:1"));
  EXPECT_EQ(Windows().FlyLayer->ChildCount(), 0);

  Tap("Collect");
  EXPECT_FALSE(Windows().IsOpen(UIDataInfo::CommonRewardPop));
  EXPECT_GT(Windows().FlyLayer->ChildCount(), 0);
  // Exactly one grant: 12345 and not twice that, although the reward was both shown and collected.
  EXPECT_EQ(User().GoldCoins(), 12345);
}

TEST_F(ItemsTest, PacksAreSharedOutAndTheReplyIsCreditedAfterTheWindowHasGone) {
  // The pack is added last but leads the bag, because BagSort 1 comes before the key's 2.
  UserItemManager::Instance().AddItem({{kKey, 1}, {kMarked, 1}, {kPack, 3}});
  Open(UIDataInfo::PlayerBagPop);
  EXPECT_THAT(Cells(Screen::Single("_PlayerBagPop")), ElementsAre("2001:3", "2002:1"));
  Tap("ItemProp#1");
  // Claiming is offered only once all three packs have been shared out.
  EXPECT_FALSE(Shows("BtnClaim"));
  // Traced by choice: Reduce#1 has nothing to take, then the first choice gets 1, the second 1 and
  // the first 2. Add#3 is refused because all three packs are used. Reduce#2 frees one, which the
  // last Add#3 takes, leaving 2, 0 and 1.
  for (const char* button : {"Reduce#1", "Add#1", "Add#2", "Add#1", "Add#3", "Reduce#2", "Add#3"}) {
    Tap(button);
  }
  Tap("BtnClaim");

  const ISocketPack request = NetManager::Instance().CachePacks().back().pack;
  // Choices are sent with an index counted from zero and an amount, and those at zero are left
  // out: 0|2,2|1.
  EXPECT_EQ(request.p.dump(), R"({"itemId":2001,"amount":3,"param":"0|2,2|1"})");
  const char* body = R"({"rewardResult":{"resource":{"1":70},"items":[{"itemId":2003,"amount":1}]}})";
  // The reply must repeat the request's own number o to be matched with it.
  NetManager::Instance().OnMessage(Json{{"c", 815}, {"o", *request.o}, {"s", 0}, {"d", body}}.dump());
  UserItemManager::Instance().UpdateItem(kPack, 0);
  RunSeconds(0.5f);
  EXPECT_THAT(Cells(Screen::Single("CommonRewardPop")), ElementsAre("1:70", "2:0", "2003:1")) << "diamonds lead too";
  EXPECT_THAT(Cells(Screen::Single("_PlayerBagPop")), ElementsAre("2002:1"));
  Tap("Collect");
  EXPECT_EQ(User().GoldCoins(), 70);
}

TEST_F(ItemsTest, AMalformedServerRewardIsRefusedBeforeAnythingIsCredited) {
  // The reward has no items list. Gold staying at zero shows that the shape is checked before the
  // valid resource part is paid.
  EXPECT_THAT(ErrorOf([] { CommonRewardPopBase::ShowView(Json::parse(R"({"resource":{"1":50}})")); }),
              HasSubstr("needs both"));
  EXPECT_EQ(User().GoldCoins(), 0);
  // An empty items list is enough to make the reward complete.
  CommonRewardPopBase::ShowView(Json::parse(R"({"resource":{"1":50,"2":3},"items":[]})"));
  RunSeconds(0.5f);
  EXPECT_EQ(User().GoldCoins(), 50);
  EXPECT_EQ(User().Diamond(), 3);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::CommonRewardPop));
}

TEST_F(ItemsTest, TheChestBubbleHidesAtAPressOutsideItsCells) {
  const auto bubble = Place<CommonChestBubbleBase>("Prefab/UI/Common/CommonChestBubble");
  bubble->SetActive(true);
  bubble->Init(7);
  Tap("ItemProp#2");
  EXPECT_TRUE(bubble->Active());
  Tap(Vec2(10, 10));
  EXPECT_FALSE(bubble->Active());
}

TEST_F(ItemsTest, TheBarStepsToItsTargetAndAMaximumOfZeroIsEmpty) {
  const auto view = Place<CommonBarBase>("Prefab/UI/Common/CommonBar");
  const auto bar = view->UILogic<CommonBar>();
  // The arguments are the maximum, the starting value, the target and an optional step. 250 of 100
  // is held at a full bar, and a maximum of zero gives an empty one.
  bar->Init(100, 0, 250);
  EXPECT_EQ(view->Bar->fillAmount, 1);
  bar->Init(0, 0, 5);
  EXPECT_EQ(view->Bar->fillAmount, 0);

  // From 20 in steps of 10 per frame the bar reaches 30 and 40; the next step would pass 45, so it
  // stops there and stays.
  bar->Init(100, 20, 45, 10);
  for (const float fill : {0.3f, 0.4f, 0.45f, 0.45f}) {
    RunFrames();
    EXPECT_FLOAT_EQ(view->Bar->fillAmount, fill);
  }
}

TEST_F(ItemsTest, APriceIsRedOnlyWhileThePlayerOwnsLess) {
  const auto price = Place<NodePriceBase>("Prefab/UI/Common/NodePrice");
  const auto text = price->Object().GetComponentInChildren<Text>();
  // Owning exactly the price is enough: 5 of 5 stays plain, and 6 is wrapped in the red colour
  // tag.
  UserItemManager::Instance().AddItem(kKey, 5);
  price->Init(NodePriceBase::kCost, kKey, 5);
  EXPECT_EQ(text->GetText(), "5");
  price->Init(NodePriceBase::kCost, kKey, 6);
  EXPECT_EQ(text->GetText(), "<color=#FF6464>6</color>");
}

TEST_F(ItemsTest, TheTipsDialogClosesBeforeItRunsTheAction) {
  // Empty until the action runs, so the check below also fails if it never runs.
  std::optional<bool> wasOpen;
  const Action confirm(this, [&] { wasOpen = Windows().IsOpen(UIDataInfo::CommonTipsPop); });
  Open(UIDataInfo::CommonTipsPop, {CommonTipsType::Ad, "Title", "Text", "No", "Yes", nullptr, confirm});
  EXPECT_TRUE(Shows("ImageAd"));
  EXPECT_FALSE(Shows("Confirm/Label"));
  Tap("Confirm");
  EXPECT_EQ(wasOpen, false);
}

TEST_F(ItemsTest, TheTipsDialogStaysEmptyForAnyOtherShapeOfArguments) {
  // No arguments, a surplus string, a type without its two actions, and a type value outside those
  // accepted. The last has the right count, so only its value can rule it out.
  const std::vector<Arguments> wrong = {
      {},
      {"Title", "Text", "No", "Yes", "Extra"},
      {CommonTipsType::Ad, "Title", "Text", "No", "Yes"},
      {static_cast<CommonTipsType>(3), "Title", "Text", "No", "Yes", nullptr, nullptr},
  };
  for (const Arguments& para : wrong) {
    Open(UIDataInfo::CommonTipsPop, para);
    EXPECT_EQ(TextAt("CommonTipsPop/Panel/Banner/Title"), "") << para.Count();
    Windows().CloseUI(UIDataInfo::CommonTipsPop);
    RunSeconds(0.5f);
  }
}

TEST_F(ItemsTest, TheBuyDialogRefusesTheShortAndStaysOpenForTheBuyer) {
  int bought = 0;
  // The price 2|100 means 100 of resource 2, the diamonds.
  const Arguments offer = {"Buy", ItemPropData{kKey, 2}, "2|100", nullptr, Action(this, [&] { ++bought; })};
  User().SetDiamond(99);
  Open(UIDataInfo::CommonBuyItemPop, offer);
  // With 99 diamonds the purchase is refused through a tips dialog, which the next tap confirms;
  // Cancel then closes the buy dialog itself.
  Tap("Confirm");
  Tap("CommonTipsPop/Panel/Confirm");
  Tap("Cancel");
  EXPECT_EQ(bought, 0);

  User().SetDiamond(100);
  Open(UIDataInfo::CommonBuyItemPop, offer);
  Tap("Confirm");
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(Windows().IsOpen(UIDataInfo::CommonBuyItemPop));
  Tap("Cancel");

  // A currency that no table knows still fills the dialog, without a picture.
  Open(UIDataInfo::CommonBuyItemPop, {"Buy", nullptr, "99|7", nullptr, nullptr});
  EXPECT_EQ(TextAt("CommonBuyItemPop/Panel/Banner/Title"), "Buy");
}

TEST_F(ItemsTest, EnergyCostsMoreEachTimeUntilThePricesRunOut) {
  User().SetEnergy(0);
  // The first purchase costs 10 and leaves 19, one short of the next price of 20, so the second
  // tap changes nothing.
  User().SetDiamond(29);
  Open(UIDataInfo::EnergyBuy);
  Tap("DiamondBuyBtn");
  EXPECT_EQ(TextAt("DiamondCost"), "x20");
  Tap("DiamondBuyBtn");
  EXPECT_EQ(User().Diamond(), 19);
  EXPECT_EQ(User().Energy(), 15);

  User().SetDiamond(20);
  Tap("DiamondBuyBtn");
  EXPECT_EQ(User().Energy(), 30);
  Tap("Close");
  // Both prices are used up, so the reopened window offers only the ad.
  Open(UIDataInfo::EnergyBuy);
  EXPECT_TRUE(Shows("AdPanel"));
  EXPECT_FALSE(Shows("DiamondPanel"));
}

}  // namespace

}  // namespace velmarsk
