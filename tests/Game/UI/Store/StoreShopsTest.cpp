/*
 * Opens the real store page on small tables and works its cells as a player would, then checks
 * labels, currency, requests sent and windows open. The gold and gem shops and the car offer run
 * without a login, while the daily shop needs LogInStore to give it the day's goods and counts. A
 * daily claim goes from a click to a request, then holds the windows until a reply; only a granted
 * reply moves the counts and the currency. Tests that log in again after the page is open call
 * Revisit before they read the cells.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Item/ItemPropSimpleBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/ItemDailyShop.h"
#include "Game/UI/Store/ItemGemShop.h"
#include "Game/UI/Store/ItemGoldShop.h"
#include "Game/UI/Store/PurchaseWaiting.h"
#include "Game/UI/Store/StoreAdsReward.h"
#include "Game/UI/Store/StoreChaptersPack.h"
#include "Game/UI/Store/StoreChestBase.h"
#include "Game/UI/Store/StoreChestLevelBase.h"
#include "Game/UI/Store/StoreDailyShopBase.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Store/StoreMain.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserMainLevelIdleManager.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using UI::Store::StoreDataController;

/// A store of small tables: chapter 1 patrols for 100 gold an hour. The gold shop has two rows for its three cells: 2
/// hours free once and for two ads, then 20 diamonds; 8 hours for 60 diamonds. The daily gift (reward 50, 100 gold) is
/// free once and twice for an ad; goods 1 sell a copper key for 90 diamonds at 70%, goods 2 a revive coin for 500 gold.
/// Gem pack 101001 gives 60 diamonds for key 6, doubled once. The car offer has three rewards.
class StoreShopsTest : public GameServerTest {
 protected:
  // In costs and reward contents, type 1 is gold and type 2 is diamonds: `2|90` is a price of 90
  // diamonds, and `1|100` a reward of 100 gold. The car offer lists its rewards in order as
  // `61|62|63`: 10 gold, 20 diamonds, then one item 1040001.
  StoreShopsTest() {
    AddTable("tbitem",
             "Id\tType\tQuality\tName\tIcon\n1020001\t102\t2\titem_name_1020001\tImage/Item/Item_Icon_1020001\n"
             "1040001\t104\t4\titem_name_1040001\tImage/Item/Item_Icon_1040001");
    AddTable("tbshopchest", "Id\tCost\n1\t1020001|1\n2\t1020002|1\n3\t1020003|1");
    AddTable("tbdataconfig", "Id\tValue\n502\t50|1|2\n503\t100101|60\n540\t3000|6000|9000\n301\t101001|1|2\n701\t106");
    AddTable("tbbattlelevelmainidle", "Id\tIdleGold\n1\t1|100");
    AddTable("tbshopgold",
             "Id\tIdleTime\tIcon\tFreeTimes\tAdTimes\tCost\n1\t2\tGold_1\t1\t2\t2|20\n2\t8\tGold_2\t0\t0\t2|60");
    AddTable("tbshopdaily",
             "Id\tReward\tRewardBg\tItemCost\tItemOff\tItemOffBg\n1\t51\tDaily_Bg_Blue\t2|90\t7\tDaily_Off\n"
             "2\t52\tDaily_Bg_Green\t1|500\t0\t");
    AddTable("tbreward", "Id\tContent\n50\t1|100\n51\t1020001|1\n52\t1040001|2\n61\t1|10\n62\t2|20\n63\t1040001|1");
    AddTable("tbexchange",
             "Id\tProductId\tGem\tReward\tPara1\tName\tIconSmall\n101001\t6\t60\t0\t\texchange_name_101001\tGem_1\n"
             "109001\t6\t0\t61\t\t\t\n109002\t68\t0\t62\t\t\t\n110001\t30\t0\t0\t61|62|63\t\t");
    Connect();
  }

  static StoreDataController& Store() { return StoreDataController::Instance(); }

  /// A login whose daily gift has been taken `free` and `ads` times, with goods 1 and 2 on sale unless told.
  void LogInStore(int free = 0, int ads = 0, const Json& limits = Json::array(), const Json& goods = {1, 2}) {
    LogIn(StoreLogin({{"shopDaily", {{"refreshTime", 0}, {"goods", goods}}},
                      {"shopLimit", limits},
                      {"advertisements", {{{"type", 1}, {"frequency", free}}, {{"type", 2}, {"frequency", ads}}}}}));
    // Drops the login's own requests, so that a later TakeRequests lists only what the test itself
    // caused.
    TakeRequests();
  }

  StoreMainBase& OpenPage() {
    _page = Instantiate(Assets::Load<Template>("Prefab/UI/Store/StoreMain"), UIManager::Instance().MainUILayer)
                ->GetComponent<StoreMainBase>();
    RunFrames(2);
    return *_page;
  }

  /// Shows the page again, as a visit to the store tab does.
  void Revisit() {
    // Switching the object off and on makes the page show itself afresh, which draws the counts of
    // a newer login.
    _page->Object().SetActive(false);
    _page->Object().SetActive(true);
    RunFrames(2);
  }

  ItemDailyShopBase& DailyCell(int i) const { return *_page->DailyShop->Items.at(i); }
  ItemDailyShop& DailyLogic(int i) const { return *DailyCell(i).UILogic<ItemDailyShop>(); }

  // The body of a granted reply: resource "1" is gold, and each entry of `items` names an item id
  // and an amount. A reply without `reward` counts as a refusal.
  static Json Reward(int gold, const Json& items = Json::array()) {
    return {{"reward", {{"resource", {{"1", gold}}}, {"items", items}}}};
  }

  static std::string TextOf(const Ref<Text>& text) { return text->PlainText(); }
  static std::string TextOf(const Ref<TextPlus>& text) { return text->TextBase()->PlainText(); }
  static bool Shows(const Ref<GameObject>& object) { return object->IsActiveInHierarchy(); }

  Ref<StoreMainBase> _page;
};

TEST_F(StoreShopsTest, OfflineTheGoldAndGemShopsWorkAndTheServersSectionsStayHidden) {
  UserManager::Instance().SetDiamond(100);
  StoreMainBase& page = OpenPage();
  EXPECT_FALSE(page.ChaptersPack->Object().IsActiveSelf());
  EXPECT_FALSE(page.DailyShop->Object().IsActiveSelf());
  EXPECT_FALSE(page.ChestLevelShop->Object().IsActiveSelf());
  EXPECT_FALSE(page.ChestShop->Object().IsActiveSelf());
  EXPECT_TRUE(page.DiamondShop->Object().IsActiveInHierarchy());

  // Three cells for two rows: the third has nothing to sell.
  const auto& cells = page.GoldShop->Items;
  EXPECT_FALSE(cells[2]->Object().IsActiveSelf());
  ItemGoldShopBase& gold = *cells[0];
  ItemGoldShop& logic = *gold.UILogic<ItemGoldShop>();
  // The amount is hours times the patrol's hourly gold: 2 x 100 = 200 here, and 8 x 100 = 800 in
  // the next cell.
  EXPECT_EQ(TextOf(gold.NumText), "200");
  EXPECT_EQ(TextOf(cells[1]->NumText), "800");

  // Free once, then two ads, then for diamonds: each claim pays the patrol's gold and is stored.
  const int64_t before = UserManager::Instance().GoldCoins();
  // Each entry is what the cell shows before a click, and the number in "Free 2" is the ad claims
  // left. All four clicks pay 200 gold, but only the last costs something: 100 - 20 leaves 80
  // diamonds.
  const struct {
    ItemGoldShop::State state;
    const char* shown;
  } steps[] = {{ItemGoldShop::State::Free, "FreeNode"},
               {ItemGoldShop::State::AD, "Free 2"},
               {ItemGoldShop::State::AD, "Free 1"},
               {ItemGoldShop::State::Buy, "20"}};
  // With ads waived, a click in the AD state grants the claim at once, so the loop can treat every
  // state alike.
  UserManager::Instance().SetIsAdFree(true);
  for (const auto& [state, shown] : steps) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(logic.CurrentState(), state);
    EXPECT_TRUE(Shows(state == ItemGoldShop::State::Free ? gold.FreeNode
                      : state == ItemGoldShop::State::AD ? gold.AdNode
                                                         : gold.PriceNode));
    if (state == ItemGoldShop::State::AD) {
      EXPECT_EQ(TextOf(gold.AdText), shown);
    } else if (state == ItemGoldShop::State::Buy) {
      EXPECT_EQ(TextOf(gold.PriceText), shown);
    }
    gold.OnClick();
    RunFrames(2);
  }
  EXPECT_EQ(UserManager::Instance().GoldCoins(), before + 4 * 200);
  EXPECT_EQ(UserManager::Instance().Diamond(), 80);
  const auto record = UserMainLevelIdleManager::Instance().GetUserMainLevelIdle(1);
  EXPECT_EQ(std::tuple(record->FreeNum, record->AdNum), std::tuple(1, 2));

  // Too few diamonds: nothing at all.
  UserManager::Instance().SetDiamond(19);
  gold.OnClick();
  EXPECT_EQ(UserManager::Instance().GoldCoins(), before + 4 * 200);
  EXPECT_EQ(UserManager::Instance().Diamond(), 19);
  // The gold shop settles its claims on the player's own data; not even the paid one sends a
  // request.
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(StoreShopsTest, AGemPackShowsItsFirstPurchaseBonus) {
  StoreMainBase& page = OpenPage();
  ItemGemShopBase& cell = *page.DiamondShop->Items[0];
  EXPECT_EQ(TextOf(cell.NumText), "60");
  EXPECT_EQ(TextOf(cell.PriceText), "CNY 6");  // The app store has not answered yet.
  // Gives the app store time to answer. Until then the cell falls back on the product's 6 from the
  // table, and the revisit draws the price that has come in.
  RunSeconds(1);
  Revisit();
  EXPECT_EQ(TextOf(cell.PriceText), StoreMain::GetPrice(6));
  EXPECT_NE(TextOf(cell.PriceText), "CNY 6");
  EXPECT_TRUE(Shows(cell.DoubleNode));
  // The label shows what comes on top, not the total: a pack of 60 that is doubled adds another
  // 60.
  EXPECT_EQ(TextOf(cell.DoublePlusNumText), "+60");
  EXPECT_EQ(cell.UILogic<ItemGemShop>()->Multiple(), 2);
  // A pack that the table lacks keeps the template's look.
  ItemGemShopBase& missing = *page.DiamondShop->Items[1];
  EXPECT_FALSE(missing.DoubleNode->IsActiveSelf());
  EXPECT_EQ(TextOf(missing.NumText), "");
}

TEST_F(StoreShopsTest, TheDailyGiftGoesFromFreeToAdsToSoldOutOnlyOnGrantedReplies) {
  LogInStore();
  OpenPage();
  ASSERT_TRUE(_page->DailyShop->Object().IsActiveSelf());
  EXPECT_EQ(DailyCell(0).PurchaseType(), GiftPurchaseType::Free);
  EXPECT_EQ(DailyLogic(0).Shown().id, 1);

  // The click itself must change neither count nor gold. It sends type 1 for a free claim and sets
  // `Waiting`, which any reply clears again, a refusal included.
  DailyCell(0).OnButtonClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(819 {"type":1})"));
  EXPECT_TRUE(UIManager::Instance().Waiting);
  // A refusal grants nothing, counts nothing, and lets the windows go.
  Reply(RequestId::FREE_GIFT, 3, Json::object());
  EXPECT_FALSE(UIManager::Instance().Waiting);
  EXPECT_EQ(DailyCell(0).PurchaseType(), GiftPurchaseType::Free);
  EXPECT_EQ(Store().FreeGiftData->receiveNumFree, 0);

  const int64_t gold = UserManager::Instance().GoldCoins();
  DailyCell(0).OnButtonClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(819 {"type":1})"));
  Reply(RequestId::FREE_GIFT, 0, Reward(100));
  RunFrames(2);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold + 100);
  EXPECT_EQ(DailyCell(0).PurchaseType(), GiftPurchaseType::AD);
  EXPECT_EQ(TextOf(DailyCell(0).adText), "2 left");
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);

  UserManager::Instance().SetIsAdFree(true);
  // Each entry is the label after an ad claim. The last round has no label to check, because the
  // second of two ad claims sells the gift out.
  for (const char* left : {"1 left", ""}) {
    DailyCell(0).OnButtonClick();
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(819 {"type":2})"));
    Reply(RequestId::FREE_GIFT, 0, Reward(100));
    RunFrames(2);
    UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
    if (*left != '\0') {
      EXPECT_EQ(TextOf(DailyCell(0).adText), left);
    }
  }
  EXPECT_EQ(DailyCell(0).PurchaseType(), GiftPurchaseType::SellOut);
  // One free claim and two ad claims of 100 gold each; the refused one paid nothing.
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold + 300);
  DailyCell(0).OnButtonClick();
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(StoreShopsTest, TheGiftsRedDotShowsWhileItCanBeTakenOnceTheDailyShopIsOpen) {
  LogInStore();
  OpenPage();
  const std::string key = DailyLogic(0).RedDotKey();
  EXPECT_EQ(key, "ItemDailyShop1");
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState(key));  // The daily shop opens with chapter 4 won.

  // The won chapter is written while the game is running, so CheckUpdate is needed before the
  // daily shop counts as open. The login with one free and one ad claim leaves a single ad claim,
  // enough to light the gift's dot and that of the whole daily shop. Taking it must put the gift's
  // dot out.
  Seed("WinChapter", 4);
  UnLockManager::Instance().CheckUpdate();
  LogInStore(1, 1);
  Revisit();
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState(key));
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("StoreDailyShop"));
  UserManager::Instance().SetIsAdFree(true);
  DailyCell(0).OnButtonClick();
  Reply(RequestId::FREE_GIFT, 0, Reward(100));
  EXPECT_EQ(DailyCell(0).PurchaseType(), GiftPurchaseType::SellOut);
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState(key));
}

TEST_F(StoreShopsTest, TheGiftCellStartsFromTheDaysCountsEvenPastTheirLimits) {
  // The ad count decides first: with 2 of 2 ads used the gift is sold out, even if the free claim
  // was never taken. Below that limit, one free claim or more, such as 5, leads to AD, and none to
  // Free.
  const struct {
    int free;
    int ads;
    GiftPurchaseType type;
  } cases[] = {{0, 0, GiftPurchaseType::Free},
               {1, 0, GiftPurchaseType::AD},
               {5, 1, GiftPurchaseType::AD},
               {0, 2, GiftPurchaseType::SellOut},
               {1, 9, GiftPurchaseType::SellOut}};
  OpenPage();
  for (const auto& [free, ads, type] : cases) {
    SCOPED_TRACE(fmt::format("{} free, {} ads", free, ads));
    LogInStore(free, ads);
    Revisit();
    EXPECT_EQ(DailyCell(0).PurchaseType(), type);
  }
}

TEST_F(StoreShopsTest, GoodsAreSoldOutAndPaidForOnlyWhenTheServerSellsThem) {
  LogInStore(0, 0, {{{"shopId", 2}, {"buyTimes", 2}}}, {1, 9, 2});  // The tables know no goods 9.
  OpenPage();
  UserManager::Instance().SetDiamond(100);
  // Cell 0 is the gift and the unknown goods 9 take no cell, so goods 1 land in cell 1 and goods 2
  // in cell 2.
  ItemDailyShopBase& key = DailyCell(1);
  EXPECT_EQ(key.PurchaseType(), GiftPurchaseType::Price);
  EXPECT_EQ(TextOf(key.priceText), "90");
  // ItemOff counts tenths of the price still to pay: 7 is shown as 30% off. The 90 is the cost as
  // the table has it and is not reduced again.
  EXPECT_EQ(TextOf(key.disCountText), "30%\nOFF");
  EXPECT_TRUE(key.disCountBg->Object().IsActiveSelf());
  EXPECT_EQ(DailyCell(2).PurchaseType(), GiftPurchaseType::SellOut);  // Bought already today.
  EXPECT_FALSE(DailyCell(2).disCountText->Object().IsActiveSelf());
  // Cells beyond the day's goods are hidden.
  for (size_t i = 3; i < _page->DailyShop->Items.size(); ++i) {
    EXPECT_FALSE(DailyCell(static_cast<int>(i)).Object().IsActiveSelf());
  }

  // A click on goods with a price only opens the window that asks for confirmation; the request
  // goes out with Confirm.
  key.OnButtonClick();
  RunFrames(2);
  ASSERT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonBuyItemPop));
  DailyLogic(1).Confirm();
  RunFrames(2);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(818 {"type":1,"shopId":1,"amount":1})"));
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonBuyItemPop));
  Reply(RequestId::DAILY_SHOP, 0, Json::object());  // No reward: refused.
  EXPECT_EQ(key.PurchaseType(), GiftPurchaseType::Price);
  EXPECT_EQ(UserManager::Instance().Diamond(), 100);

  // Confirm is called on the cell's logic directly, without opening the window again. The diamonds
  // are taken with the granted reply, not with the request: 100 - 90 leaves 10.
  DailyLogic(1).Confirm();
  Reply(RequestId::DAILY_SHOP, 0, Reward(0, {{{"itemId", 1020001}, {"amount", 1}}}));
  RunFrames(2);
  EXPECT_EQ(key.PurchaseType(), GiftPurchaseType::SellOut);
  EXPECT_EQ(UserManager::Instance().Diamond(), 10);
  EXPECT_FALSE(UIManager::Instance().Waiting);
}

TEST_F(StoreShopsTest, AHeldPurchaseLetsItsQueuedWindowOpenOnceTheLineCloses) {
  LogInStore();
  OpenPage();
  DailyCell(0).OnButtonClick();
  ASSERT_TRUE(UIManager::Instance().Waiting);
  // While `Waiting` is set, a window that is asked for stays in the queue. Once the line is cut no
  // reply can clear the flag, so the disconnection has to, or the queued window would never open.
  UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
  RunFrames(2);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));
  game.Cut();
  RunSeconds(0.5f);
  EXPECT_FALSE(UIManager::Instance().Waiting);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));

  // Without a line nothing is held: the request waits for the next login.
  UIManager::Instance().CloseUI(UIDataInfo::EnergyBuy);
  DailyCell(0).OnButtonClick();
  EXPECT_FALSE(UIManager::Instance().Waiting);
}

TEST_F(StoreShopsTest, TheCountdownToTheRestockFollowsTheServersClockAndStopsAtZero) {
  LogInStore();
  OpenPage();
  // 22:13:20 UTC: the shop restocks at midnight.
  EXPECT_EQ(TextOf(_page->DailyShop->remainTimeText), "01h 46m");
  // One hour more on the server's clock turns 1:46:40 into 0:46:40, and the label drops the
  // seconds. The 1.1 seconds give the countdown time to redraw.
  TimerManager::SetTimeDelay(TimerManager::TimeDelay() + 3600);
  RunSeconds(1.1f);
  EXPECT_EQ(TextOf(_page->DailyShop->remainTimeText), "00h 46m");
  // Two hours more lead past midnight, where the difference turns negative. The countdown must
  // stop at 0 instead of going below it or starting on the next day.
  TimerManager::SetTimeDelay(TimerManager::TimeDelay() + 7200);
  RunSeconds(1.1f);
  EXPECT_EQ(TextOf(_page->DailyShop->remainTimeText), "00h 00m");
  EXPECT_EQ(_page->DailyShop->RemainTime, 0);
}

TEST_F(StoreShopsTest, TheCarOfferTakesARewardAnAdAndUnlocksTheCarWithTheLast) {
  ASSERT_TRUE(UserCarManager::Instance().FindCar(5));
  // Set before the page opens, so that the offer starts with the first of its three rewards
  // already taken.
  StoreAdsReward::SetAlreadyAdCount(1);
  OpenPage();
  auto& offer = *Screen::Single("CarOffer")->GetComponent<StoreAdsRewardBase>();
  EXPECT_EQ(TextOf(offer.AdTimesText), "Taken 1/3");
  EXPECT_EQ(offer.RewardItems[0]->UILogic<ComponentLogic>() != nullptr, true);
  int unlocked = 0;
  EventCenter::Instance().On(EventId::UNLOCAK_CAR, {this, [&] { ++unlocked; }});
  UserManager::Instance().SetIsAdFree(true);
  const int64_t diamonds = UserManager::Instance().Diamond();
  offer.OnAdButton();
  RunFrames(2);
  // The count before the claim picks the reward: with 1 taken it is the second, 62, worth 20
  // diamonds.
  EXPECT_EQ(UserManager::Instance().Diamond(), diamonds + 20);
  EXPECT_EQ(TextOf(offer.AdTimesText), "Taken 2/3");
  EXPECT_EQ(unlocked, 0);
  // This claim makes it 3 of 3. Only now is the car event raised, once, and the offer hides
  // itself.
  offer.OnAdButton();
  RunFrames(2);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(StoreAdsReward::AlreadyAdCount(), 3);
  EXPECT_FALSE(offer.Object().IsActiveSelf());
}

}  // namespace
}  // namespace velmarsk
