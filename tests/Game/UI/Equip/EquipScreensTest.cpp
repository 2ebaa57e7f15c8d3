/*
 * Plays the equipment screens as a user would: the fixture logs in on a loopback server with
 * chosen pieces, taps go through the input layer to a named control, and the tests compare the
 * requests that arrive with what the screen then shows. Answer or Refuse sends the reply, and
 * frames are run so that the game can receive it and redraw. Taking requests or errors also clears
 * them, so a check covers what came since the last one. The bag, the gold and the owned pieces sit
 * in shared managers that both the tests and the screens use.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/EquipDetail.h"
#include "Game/UI/Equip/EquipFallback.h"
#include "Game/UI/Equip/EquipMain.h"
#include "Game/UI/Equip/EquipSynthesis.h"
#include "Game/UI/Equip/EquipSynthesis2.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Equip/MainUIEquipRedPointBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Tips/CommonTipsBase.h"
#include "Game/UI/UnLock/FunctionType.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// Pieces of the shipped tables: an id is 106, the part, the family and the quality.
constexpr int kCleaver1 = 1061101;
constexpr int kCleaver2 = 1061102;
constexpr int kCleaver4 = 1061104;
constexpr int kRivetGun3 = 1061203;
constexpr int kPlate1 = 1062101;
constexpr int kPlate4 = 1062104;
constexpr int kFang2 = 1063102;
// These are bag items, not pieces, so the id pattern above does not fit them. The tests pay weapon
// upgrades with 1050001 and fill merge slots of part 2 pieces with 1070002.
constexpr int kWeaponBlueprint = 1050001;
constexpr int kArmorBlueprint = 1050002;
constexpr int kArmorPlates = 1070002;

/// The equipment screens on the shipped equipment tables and items, with a game server on loopback.
class EquipScreensTest : public GameServerTest {
 protected:
  // Prices, level caps and merge costs expected below come from the shipped tables, so an edit to
  // that content can change the results here without any change in code.
  EquipScreensTest() {
    AddTable("tbitem", ReadFile(TESTS_FOLDER "/../content/tables/tbitem.tsv"));
    AddTable("tbdataconfig", ReadFile(TESTS_FOLDER "/../content/tables/tbdataconfig.tsv"));
  }

  static Json Piece(std::string_view uuid, int id, int level = 1) {
    return {{"equipUUID", uuid}, {"equipId", id}, {"lv", level}};
  }

  /// Logs in owning these pieces and wearing the ones named, by part.
  void LogInWith(const std::vector<Json>& pieces, std::vector<std::string> lineup = {}) {
    // Pads the list with empty names, one entry a part, so a test names just the first parts it
    // cares about.
    lineup.resize(EquipController::kPartCount);
    LogIn(StoreLogin({{"userEquips", pieces}, {"equipLineup", {{"equipLineup", lineup}}}}));
    // Drops whatever the login itself sent, so that later checks see only the requests a test
    // provokes.
    TakeRequests();
  }

  // Sets the amount held and does not add to it: Hold(id, 2) and then Hold(id, 1) leaves one.
  // HoldGold works the same way.
  static void Hold(int itemId, int amount) { UserItemManager::Instance().UpdateItem(itemId, amount); }
  static void HoldGold(int64_t gold) { UserManager::Instance().UpdateGoldCoins(gold); }

  Ref<EquipMainBase> OpenTab() {
    // The tab is placed on the main layer by hand and not through OpenUI, so Init has to be called
    // here before its icons can be read.
    const Ref<EquipMainBase> tab =
        Instantiate(Assets::Load<Template>("Prefab/UI/Equip/EquipMain"), UIManager::Instance().MainUILayer)
            ->GetComponent<EquipMainBase>();
    tab->Init();
    RunFrames(2);
    return tab;
  }

  template <class TView>
  Ref<TView> Open(const UIDataInfo& window, Arguments para = {}) {
    UIManager::Instance().OpenUI(window, std::move(para));
    RunSeconds(0.6f);
    // Looks the view up by type after the opening time has passed; the result is empty if no such
    // view is in the scene.
    return Scene::Instance().FindComponent<TView>();
  }

  void Tap(std::string_view path) {
    // The pointer has to be over the control before the button goes down, and press and release
    // follow at once to make one tap.
    Input::SendPointerMove(Screen::PointToPress(path));
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunSeconds(0.6f);  // Time for a window to open.
  }

  /// Sends the latest request of that id back with a refusal's status, and a body as a refusal might carry it.
  void Refuse(RequestId id, const Json& data = Json::object()) {
    // Several requests with one id can be waiting, so the search runs from the newest back. The
    // request must still be unanswered.
    const auto& waiting = NetManager::Instance().CachePacks();
    const auto request = std::ranges::find_if(
        waiting | std::views::reverse, [&](const auto& cached) { return cached.pack.c == static_cast<int>(id); });
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(request, (waiting | std::views::reverse).end());
    // Repeating the request's c and o ties the reply to it. The body may look like a success,
    // which lets a test prove that the status alone decides.
    Send({{"c", id}, {"o", *request->pack.o}, {"s", 4}, {"d", JsonTool::ToText(data)}});
  }

  static EquipPtr Owned(const std::string& uuid) { return EquipController::Instance().EquipsMap.at(uuid); }

  /// The equipment ids of the grid's visible icons, in order.
  static std::vector<std::string> Grid(const EquipMainBase& tab) {
    std::vector<std::string> shown;
    for (const Ref<GameObject> icon : tab._iconEquip->Children()) {
      // The grid can keep hidden icons among its children, and they must not count as shown.
      if (icon->IsActiveSelf()) {
        // The tests compare these with the short names given at login, such as "w" or "f".
        shown.push_back(icon->GetComponent<ItemEquipBase>()->Data()->UUID);
      }
    }
    return shown;
  }

  static std::string TextOf(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  // False both for a control that is hidden and for one that does not exist, so a mistyped path
  // would pass an EXPECT_FALSE.
  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }

  /// The key of the tip on screen; empty when none shows.
  std::string Tip() {
    const Ref<CommonTipsBase> tip = Scene::Instance().FindComponent<CommonTipsBase>();
    return tip && tip->Active() ? tip->Para.Get<std::string>(0) : "";
  }

  // The name is nested twice, as in a server reply: the outer key holds an object whose own
  // equipLineup is the array. Callers that need the inner object index the result once.
  static Json Lineup(std::vector<std::string> uuids) {
    uuids.resize(EquipController::kPartCount);
    return {{"equipLineup", {{"equipLineup", uuids}}}};
  }
};

TEST_F(EquipScreensTest, TheTabShowsWornPartsAndTheRestAndFollowsWearingAndRemoving) {
  Connect();
  LogInWith({Piece("w", kCleaver4, 12), Piece("a", kPlate1, 3), Piece("b", kRivetGun3, 5), Piece("c", kCleaver1),
             Piece("f", kPlate4)},
            {"w", "a"});
  const Ref<EquipMainBase> tab = OpenTab();
  const Ref<EquipMain> page = tab->UILogic<EquipMain>();
  TakeScreenshot().SavePng("equip-tab.png");
  for (int part = 1; part <= EquipController::kPartCount; ++part) {
    EXPECT_EQ(page->SlotOf(part)->IsActiveSelf(), part <= 2) << part;
  }
  EXPECT_EQ(tab->_wearWeapon->GetComponentInChildren<ItemEquipBase>()->Data()->UUID, "w");
  // Worn pieces are left out, and the rest start in quality order: 4, 3, 1.
  EXPECT_THAT(Grid(*tab), ElementsAre("f", "b", "c"));
  const auto redNode = [&](std::string_view id) {
    return tab->_iconEquip->Find(id)->GetComponent<ItemEquipBase>()->_redNodeWear->IsActiveSelf();
  };
  EXPECT_TRUE(redNode("1062104")) << "beats the worn plate";
  EXPECT_FALSE(redNode("1061203")) << "weaker than the worn cleaver";

  // Icons are named by equipment id, not by uuid, so this taps piece b.
  Tap("IconEquip/1061203");
  ASSERT_TRUE(Shows("Upgrade/EquipBtn"));
  EXPECT_FALSE(Shows("Upgrade/RemoveBtn"));
  Tap("Upgrade/EquipBtn");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1801 {"equipUUID":"b"})"));
  // The window closes on the tap itself, before the server has answered.
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EquipDetail));
  Answer(RequestId::EQUIP_WEAR, Lineup({"b", "a"}));
  RunFrames();
  EXPECT_EQ(tab->_wearWeapon->GetComponentInChildren<ItemEquipBase>()->Data()->UUID, "b");
  // w and f are both of quality 4, and w comes first because its part is 1 and that of f is 2.
  EXPECT_THAT(Grid(*tab), ElementsAre("w", "f", "c")) << "the cleaver is back in its sorted place";

  Tap("WearWeapon");
  Tap("Upgrade/RemoveBtn");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1802 {"part":1})"));
  // The refusal carries a line-up with part 1 emptied, which must not be applied.
  Refuse(RequestId::EQUIP_REMOVE, Lineup({"", "a"}));
  RunFrames();
  EXPECT_TRUE(tab->_wearWeapon->IsActiveSelf()) << "a refusal changes nothing";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, TheTabsPartMaterialsFollowTheBagWhileItShows) {
  Connect();
  LogInWith({Piece("a", kPlate1)});
  Hold(kArmorPlates, 2);
  const Ref<EquipMainBase> tab = OpenTab();
  const auto shown = [&] {
    std::vector<int64_t> counts;
    // Hidden cells are not filtered out here, so a used-up material must lose its cell and not
    // just be switched off.
    for (const Ref<GameObject>& cell : tab->_contentMaterials->Children()) {
      counts.push_back(cell->GetComponent<ItemPropBase>()->Count());
    }
    return counts;
  };
  // Two units make one cell with a count of 2, unlike the merge screen, which gives each unit a
  // cell.
  EXPECT_THAT(shown(), ElementsAre(2));
  Hold(kArmorPlates, 1);
  RunFrames();
  EXPECT_THAT(shown(), ElementsAre(1));
  Hold(kArmorPlates, 0);
  RunFrames();
  EXPECT_THAT(shown(), IsEmpty());
  EXPECT_FALSE(tab->_nodeTitleMaterials->IsActiveSelf());
}

TEST_F(EquipScreensTest, TheSortButtonGoesRoundItsThreeOrdersAndNamesTheOneInForce) {
  Connect();
  LogInWith({Piece("low", kCleaver4, 2), Piece("high", kFang2, 9), Piece("plate", kPlate4, 5)});
  const Ref<EquipMainBase> tab = OpenTab();
  struct Step {
    std::string_view tap;
    std::string_view look;
    std::vector<std::string> order;
  };
  // Each tap is on the button of the order in force and brings up that of the next. For these
  // pieces the orders by part and by quality are equal, so only the visible button tells the last
  // two steps apart.
  const std::vector<Step> steps = {{"BtnQuality", "BtnLevel", {"high", "plate", "low"}},
                                   {"BtnLevel", "BtnType", {"low", "plate", "high"}},
                                   {"BtnType", "BtnQuality", {"low", "plate", "high"}}};
  EXPECT_THAT(Grid(*tab), ElementsAre("low", "plate", "high"));
  for (const Step& step : steps) {
    Tap(step.tap);
    EXPECT_TRUE(Shows(step.look)) << step.tap;
    // The three booleans add up to the number of visible buttons, which must be exactly one.
    EXPECT_EQ(Shows("BtnQuality") + Shows("BtnLevel") + Shows("BtnType"), 1) << step.tap;
    EXPECT_EQ(Grid(*tab), step.order) << step.tap;
  }
}

TEST_F(EquipScreensTest, AnUpgradeTakesItsGoldOnceWhenTheServerAgreesAndARefusalLosesNothing) {
  Connect();
  LogInWith({Piece("w", kCleaver4, 3)}, {"w"});
  Hold(kWeaponBlueprint, 10);
  HoldGold(5000);
  Open<EquipDetailBase>(UIDataInfo::EquipDetail, {Owned("w"), true});
  EXPECT_EQ(TextOf("EquipDetail/Panel/TextLevel"), "Level 3/40");

  Tap("UpgradeBtn");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1803 {"equipUUID":"w","addLv":1})"));
  // The body claims level 4, yet the level, the gold and the light must all stay as they were.
  Refuse(RequestId::EQUIP_UPGRADE, {{"userEquip", Piece("w", kCleaver4, 4)}});
  RunFrames();
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 5000);
  EXPECT_EQ(Owned("w")->Level, 3);
  EXPECT_FALSE(Shows("EffLevelUpLight")) << "no light for a refusal";

  Tap("UpgradeBtn");
  Tap("UpgradeBtn");
  EXPECT_THAT(TakeRequests(), SizeIs(1)) << "a second tap before the reply would be priced from the old level";
  // The reply holds only the piece, so the gold checked below is taken by the game itself, once
  // the server has agreed.
  Answer(RequestId::EQUIP_UPGRADE, {{"userEquip", Piece("w", kCleaver4, 4)}});
  RunFrames();
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 5000 - 280) << "the step from level 3 costs 280";
  EXPECT_EQ(TextOf("EquipDetail/Panel/TextLevel"), "Level 4/40");
  EXPECT_TRUE(Shows("EffLevelUpLight"));
  // The button is still locked while the light plays, although the reply is in.
  EXPECT_FALSE(Scene::Instance().FindComponent<EquipDetailBase>()->_upgradeBtn->GetComponent<Button>()->interactable);
  TakeScreenshot().SavePng("equip-detail-upgrade.png");
  RunSeconds(1);
  EXPECT_FALSE(Shows("EffLevelUpLight"));

  Tap("OneTouchBtn");
  // The bag still holds 10 blueprints, as no reply has changed it. Five steps use 1 + 2 + 2 + 2 +
  // 2 = 9, and the sixth would need 2 more.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1803 {"equipUUID":"w","addLv":5})"))
      << "10 blueprints pay the steps of 1, 2, 2, 2 and 2 from level 4, but not the next";
  Answer(RequestId::EQUIP_UPGRADE, {{"userEquip", Piece("w", kCleaver4, 9)}});
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 5000 - 280 - (340 + 400 + 460 + 520 + 580));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, TheOneTouchUpgradeAsksForAsManyLevelsAsCanBePaidUpToTheCap) {
  Connect();
  // A common cleaver stops at level 10. From level 3 the steps cost 1, 1, 2, 2, 2, 2, 2 blueprints and 280, 340, 400,
  // 460, 520, 580, 640 gold.
  struct Case {
    int level;
    int blueprints;
    int64_t gold;
    int levels;
  };
  // In turn: one step left below the cap; 1 + 1 + 2 + 2 = 6 blueprints for four steps; the cap
  // after seven; blueprints for two steps; gold of exactly 280 + 340 + 400 = 1020, which is enough
  // for three; and no blueprints at all.
  const std::vector<Case> cases = {{9, 99, 99999, 1}, {3, 6, 99999, 4}, {3, 99, 99999, 7},
                                   {3, 2, 2000, 2},   {3, 99, 1020, 3}, {3, 0, 99999, 0}};
  LogInWith({Piece("c", kCleaver1)});
  for (const Case& each : cases) {
    Hold(kWeaponBlueprint, each.blueprints);
    HoldGold(each.gold);
    // This piece is not the owned one; only its id and level count, while the means to pay come
    // from the bag and gold set above.
    const EquipData piece(TUserEquip{"c", kCleaver1, each.level});
    EXPECT_EQ(EquipDetail::AffordableLevels(piece), each.levels) << each.level << " " << each.blueprints;
  }
  // The last case left no blueprints, so the button has no step to ask for and shows a tip without
  // sending anything.
  Open<EquipDetailBase>(UIDataInfo::EquipDetail, {Owned("c"), true});
  Tap("OneTouchBtn");
  EXPECT_EQ(Tip(), "error_tips_equip_level");
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(EquipScreensTest, TheRevertWindowOffersWhatEachRevertGivesBackAndSendsTheOneChosen) {
  Connect();
  LogInWith({Piece("p", kPlate4, 1)});
  Open<EquipDetailBase>(UIDataInfo::EquipDetail, {Owned("p"), true});
  ASSERT_TRUE(Shows("FallBackBtn")) << "level 1, but the quality can go down";
  Tap("FallBackBtn");
  // One window closes and another opens on this tap, so it gets a second wait.
  RunSeconds(0.6f);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EquipDetail));
  // The window starts on the level reset, which a piece of level 1 cannot use, hence the grey
  // button.
  EXPECT_TRUE(Shows("TextCannotMinLevel"));
  EXPECT_TRUE(Shows("BtnGray/BtnGrayTextLv"));
  EXPECT_FALSE(Shows("EquipDown/Panel/Btn"));

  Tap("QualityTab");
  const Ref<EquipFallbackBase> window = Scene::Instance().FindComponent<EquipFallbackBase>();
  std::vector<int> refund;
  for (const Ref<GameObject> cell : window->_downMaterial->Children()) {
    refund.push_back(cell->GetComponent<ItemPropBase>()->ItemId);
  }
  EXPECT_THAT(refund, ElementsAre(kPlate4, 1062103)) << "the piece, then two of the quality below; no level refund";
  TakeScreenshot().SavePng("equip-revert-quality.png");
  Tap("EquipDown/Panel/Btn");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1806 {"equipUUID":"p"})"));
  Answer(RequestId::EQUIP_DOWNQUALITY,
         {{"userEquip", Piece("p", 1062103)}, {"reward", {{"resource", Json::object()}, {"items", Json::array()}}}});
  RunFrames();
  EXPECT_EQ(Owned("p")->Id, 1062103);
  // The reward is empty, but the window still opens, since the reverted piece is itself shown
  // among what is given back.
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonRewardPop));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, ARefusedLevelResetGivesNothingBack) {
  Connect();
  LogInWith({Piece("w", kCleaver4, 5)});
  HoldGold(100);
  Open<EquipFallbackBase>(UIDataInfo::EquipFallback, {Owned("w")});
  Tap("EquipDown/Panel/Btn");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1805 {"equipUUID":"w"})"));
  // The body has the reset piece and 999 gold, so both checks below would fail if it were read
  // despite the status.
  Refuse(RequestId::EQUIP_DOWNGRADE,
         {{"userEquip", Piece("w", kCleaver4, 1)}, {"reward", {{"resource", {{"1", 999}}}, {"items", Json::array()}}}});
  RunFrames();
  EXPECT_EQ(Owned("w")->Level, 5);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 100);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonRewardPop));
}

TEST_F(EquipScreensTest, TwoUnitsOfAPartMaterialFillTwoSlotsAndTakingOneBackMovesTheOtherUp) {
  Connect();
  LogInWith({Piece("m", 1062105, 4)});
  Hold(kArmorPlates, 2);
  const Ref<EquipSynthesisBase> screen = Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  const Ref<EquipSynthesis> merge = screen->UILogic<EquipSynthesis>();
  // Choosing the main piece comes first: it decides the number of slots and what the list offers
  // as material.
  Tap("EquipContent/1062105");
  ASSERT_EQ(merge->CostNum(), 2);
  const auto unit = [&](int n) { return screen->_equipContent->Child(n)->GetComponent<ItemPropBase>(); };
  ASSERT_EQ(unit(0)->ItemId, kArmorPlates);
  ASSERT_EQ(unit(1)->ItemId, kArmorPlates) << "one cell a unit";
  // The number after # picks among cells of the same name and counts from 1, while Child(n) in
  // unit counts from 0.
  Tap("EquipContent/1070002#1");
  Tap("EquipContent/1070002#2");
  EXPECT_TRUE(Shows("BtnConflate"));
  EXPECT_TRUE(unit(0)->Received() && unit(1)->Received());

  // Tapping a filled slot gives its unit back. The remaining unit moves up, so filled slots have
  // no gap before them.
  Tap("MaterialTwo1");
  EXPECT_EQ(merge->SelectedMaterialNum(), 1);
  EXPECT_FALSE(unit(0)->Received()) << "the unit of the first slot comes back";
  EXPECT_TRUE(unit(1)->Received()) << "and the second stays, now in the first slot";
  EXPECT_EQ(screen->_materialTwo1->_itemPropBase->ItemId, kArmorPlates);
  EXPECT_TRUE(screen->_materialTwo2->_maskCommon->IsActiveSelf()) << "the second slot is empty again";
  EXPECT_FALSE(Shows("BtnConflate"));

  Tap("EquipContent/1070002#1");
  Tap("BtnConflate");
  // The array lists uuids of pieces, and plates have none, so it is empty although two plates are
  // used.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1804 {"mainEquip":"m","costEquipArray":[]})"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, ASingleMergeShowsItsMaterialsAndARefusalClosesTheResultWithAMessage) {
  Connect();
  LogInWith({Piece("m", 1062105, 4), Piece("x", 1062105, 7)}, {"", "x"});
  Hold(kArmorPlates, 1);
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  // x has the higher level and is listed first, so #2 is m, taken as the main piece, and #1 is
  // then x as material. A worn piece can be used this way.
  Tap("EquipContent/1062105#2");
  Tap("EquipContent/1062105#1");
  Tap("EquipContent/1070002");
  Tap("BtnConflate");
  RunSeconds(0.3f);
  // The result window is already open while the request waits for its reply, which is why a
  // refusal has to close it.
  const Ref<EquipSynthesis2Base> result = Scene::Instance().FindComponent<EquipSynthesis2Base>();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->_itemEquipIn2->IsActiveSelf());
  EXPECT_EQ(result->_itemEquipData2_1->Data()->UUID, "x") << "the piece first";
  EXPECT_EQ(result->_itemEquipData2_2->_itemPropBase->ItemId, kArmorPlates) << "and the item second";
  EXPECT_EQ(result->_mergeAnimator->StateName(), "TwoMaterials");
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1804 {"mainEquip":"m","costEquipArray":["x"]})"));

  Refuse(RequestId::EQUIP_COMPOUND, Json::object());
  RunSeconds(0.3f);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EquipSynthesis2));
  EXPECT_EQ(Tip(), "error_tips_data_error");
  EXPECT_EQ(Owned("m")->Id, 1062105);
  // x was both material and worn, and the refusal leaves it in its place.
  EXPECT_EQ(EquipController::Instance().Worn(2)->UUID, "x");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, TheOneTouchMergeTakesEveryWholeTripleAndTheScreenShowsExactlyOneOfItsButtons) {
  Connect();
  std::vector<Json> pieces;
  // Seven pieces make two whole triples with one left over, and the different levels show which
  // piece leads each triple.
  for (int level = 1; level <= 7; ++level) {
    pieces.push_back(Piece(fmt::format("f{}", level), kFang2, level));
  }
  pieces.push_back(Piece("e1", kPlate4));
  pieces.push_back(Piece("e2", kPlate4));
  pieces.push_back(Piece("e3", kPlate4));
  LogInWith(pieces);
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  EXPECT_TRUE(Shows("OneTouchConflate"));
  EXPECT_FALSE(Shows("OneTouchConflateGray"));
  Tap("OneTouchConflate");
  RunSeconds(0.3f);
  // Triples are formed from the highest level down, and the highest of each is the main piece.
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1804 {"mainEquip":"f7","costEquipArray":["f6","f5"]})",
                                          R"(1804 {"mainEquip":"f4","costEquipArray":["f3","f2"]})"))
      << "the lowest one is left, and epic plates are not merged this way";
  const Ref<EquipSynthesis2Base> result = Scene::Instance().FindComponent<EquipSynthesis2Base>();
  ASSERT_TRUE(result);
  std::vector<bool> goingIn;
  for (const Ref<ItemEquipBase>& icon : result->_itemEquips) {
    goingIn.push_back(icon->Object().IsActiveSelf());
  }
  EXPECT_THAT(goingIn, ElementsAre(true, true, true, true, true, true));
  ASSERT_EQ(result->_bigCompoundContent->ChildCount(), 2);
  // The icons here are previews made before any reply, and they show level 1 whatever the level of
  // the main piece.
  EXPECT_EQ(result->_bigCompoundContent->Child(0)->GetComponent<ItemEquipBase>()->Data()->Level, 1);
  TakeScreenshot().SavePng("equip-merge-all.png");

  // Two merges with the same id are waiting, so the body of the request is given as well, to say
  // which one is answered.
  Answer(RequestId::EQUIP_COMPOUND, {{"mainEquip", "f7"}, {"costEquipArray", {"f6", "f5"}}},
         {{"userEquip", Piece("f7", 1063103, 7)},
          {"costEquips", {"f6", "f5"}},
          {"equipLineup", Lineup({})["equipLineup"]}});
  RunFrames();
  EXPECT_EQ(Shows("OneTouchConflate") + Shows("OneTouchConflateGray"), 1);
  // Ten pieces less f6 and f5. The second merge is still unanswered and has removed nothing.
  EXPECT_EQ(EquipController::Instance().EquipsList.size(), 8u);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, RefusedOneTouchMergesLeaveTheirTriplesOnOfferAgain) {
  Connect();
  LogInWith({Piece("f1", kFang2, 1), Piece("f2", kFang2, 2), Piece("f3", kFang2, 3)});
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  Tap("OneTouchConflate");
  RunSeconds(0.3f);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1804 {"mainEquip":"f3","costEquipArray":["f2","f1"]})"));
  // Once the only merge is refused, its three pieces must count as available again, or the button
  // would stay grey.
  Refuse(RequestId::EQUIP_COMPOUND, Json::object());
  RunSeconds(0.3f);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EquipSynthesis2));
  EXPECT_TRUE(Shows("OneTouchConflate"));
  EXPECT_FALSE(Shows("OneTouchConflateGray"));
}

TEST_F(EquipScreensTest, WithoutOneTouchMaterialTheGreyButtonExplains) {
  Connect();
  // Three equal plates of quality 4 could be merged by hand, but the one-touch merge does not take
  // that quality.
  LogInWith({Piece("e1", kPlate4), Piece("e2", kPlate4), Piece("e3", kPlate4)});
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  EXPECT_FALSE(Shows("OneTouchConflate"));
  Tap("OneTouchConflateGray");
  EXPECT_EQ(Tip(), KeyId::error_tips_equip_merge);
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(EquipScreensTest, OfflineTheTabAndAPreviewOpenWithoutAnError) {
  Connect();
  // There is a connection but no login before this, so the screens must cope with a player who
  // owns nothing.
  const Ref<EquipMainBase> tab = OpenTab();
  EXPECT_THAT(Grid(*tab), IsEmpty());
  EXPECT_FALSE(tab->_mergeRedPoint->IsActiveSelf());
  // Built here and never given to the controller, so the window must not look for it among the
  // owned pieces.
  const EquipPtr preview = std::make_shared<EquipData>(TUserEquip{"", kCleaver4, 1});
  // With false as the second argument the window only shows the piece: the revert and upgrade
  // controls are absent.
  Open<EquipDetailBase>(UIDataInfo::EquipDetail, {preview, false});
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EquipDetail));
  EXPECT_FALSE(Shows("FallBackBtn"));
  EXPECT_FALSE(Shows("EquipDetail/Panel/Upgrade"));
  Open<EquipSynthesisBase>(UIDataInfo::EquipSynthesis);
  EXPECT_TRUE(Shows("OneTouchConflateGray"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EquipScreensTest, TheLobbyRedPointWaitsForTheFeatureAndShowsWhatCanBeDone) {
  Connect();
  LogInWith({Piece("w", kCleaver1, 1)});
  // The component finds its dot by name, and the dot starts inactive, so it can only light up if
  // the component switches it on.
  const Ref<GameObject> holder =
      Spawn("<Object name='Tab'><MainUIEquipRedPointBase RedPoint='Dot'/><Object name='Dot' active='false'/></Object>",
            UIManager::Instance().MainUILayer);
  const Ref<GameObject> dot = holder->Find("Dot");
  EXPECT_FALSE(dot->IsActiveSelf()) << "locked, whatever is owned";

  // The stored flag is set before the event, because the event is what makes the red point look at
  // its condition again.
  LocalStorage::SetStorage(LocalStorageId::FirstGetEquip, true, kPerUser);
  EventCenter::Instance().Emit<FunctionType>(EventId::LOCK_UPDATE_STATE, FunctionType::EQUIP);
  EXPECT_TRUE(dot->IsActiveSelf()) << "a piece for an empty part";

  // Putting the piece on ends the first reason for the dot, so that the next check can depend on
  // the upgrade alone.
  EquipController::Instance().UpdateWearing(JsonTool::Read<TEquipLineup>(Lineup({"w"})["equipLineup"]));
  EXPECT_FALSE(dot->IsActiveSelf()) << "worn, and nothing to pay an upgrade with";

  // No frame is run before the check, so the dot has to follow changes of gold and bag at once.
  HoldGold(1000);
  Hold(kWeaponBlueprint, 1);
  EXPECT_TRUE(dot->IsActiveSelf()) << "the worn piece can go up a level";
  const Ref<EquipMainBase> tab = OpenTab();
  EXPECT_TRUE(tab->_wearWeapon->GetComponentInChildren<ItemEquipBase>()->_upgradeable->IsActiveSelf());
}

}  // namespace
}  // namespace velmarsk
