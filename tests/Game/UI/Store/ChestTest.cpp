/*
 * Opens the store's chest row and top chest against scripted server replies, then checks requests,
 * balances, texts and windows after each click. A test logs in through OpenStore, clicks a chest,
 * answers or refuses CHEST_GIFT, and runs a few frames before it looks at the windows. Diamonds,
 * keys and the window queue live in shared instances, so loops that open the store again first
 * settle the pending request or destroy the old prefabs. In the requests, specId 1 is the row's
 * first chest, 2 its second and 3 the top chest.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Store/Chest.h"
#include "Game/UI/Store/ChestFixture.h"
#include "Game/UI/Store/MainUIStoreOpenChestBase.h"
#include "Game/UI/Store/PurchaseWaiting.h"
#include "Game/UI/Store/StoreChest.h"
#include "Game/UI/Store/StoreChestLevel.h"
#include "Game/UI/Store/StoreDataController.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using UI::Store::ChestBase;
using UI::Store::StoreChestBase;
using UI::Store::StoreChestLevelBase;
using UI::Store::StoreDataController;

/// The chest row and the top chest of the store, on a server that answers by script.
class ChestTest : public ChestFixture {
 protected:
  using ChestFixture::ChestFixture;

  /// The row and the top chest after a login with these keys, diamonds and chest records.
  void OpenStore(int silver, int gold, int top, int diamonds, const Json& chests = Json::array()) {
    // The login comes before the prefabs, so both Init calls below read the balances and chest
    // records that this login brought.
    LogInWith(silver, gold, top, diamonds, chests);
    _row = Instantiate(Assets::Load<Template>("Prefab/UI/Store/StoreChest"), UIManager::Instance().MainUILayer)
               ->GetComponent<StoreChestBase>();
    _top = Instantiate(Assets::Load<Template>("Prefab/UI/Store/StoreChestLevel"), UIManager::Instance().MainUILayer)
               ->GetComponent<StoreChestLevelBase>();
    // Both on the screen at once, the top chest above the row.
    _top->Object().SetLocalPosition(Vec2(0, 270));
    _top->Object().SetLocalScale(Vec3(0.55f));
    _row->Object().SetLocalPosition(Vec2(0, -250));
    _row->Object().SetLocalScale(Vec3(0.55f));
    RunFrames();
    _row->Init();
    _top->Init();
    RunFrames();
  }

  // The index fixes the chest: clicks on Chests[0] send specId 1, and a record with specId 2 sets
  // the countdown of Chests[1].
  ChestBase& Normal() const { return *_row->Chests[0]; }
  ChestBase& Advance() const { return *_row->Chests[1]; }
  StoreChestLevelBase& Top() const { return *_top; }

  static std::string TextOf(const Ref<GameObject>& object) { return Screen::TextOf(*object); }

  Ref<StoreChestBase> _row;
  Ref<StoreChestLevelBase> _top;
};

// Keys are preferred to diamonds, and ten or more keys turn the button into a ten-opening. Nine
// keys show 9/1 and send num 1 with useItem 1, ten show 10/10 and send num 10, and with no key the
// 60 diamonds pay, so useItem is 0.
TEST_F(ChestTest, TheKeysDecideWhatTheNormalChestsOpenButtonOpens) {
  struct Case {
    int silver;
    int diamonds;
    std::string shown;
    std::string request;
  };
  for (const Case& c : {Case{9, 0, "9/1", R"(820 {"specId":1,"num":1,"free":0,"useItem":1})"},
                        Case{10, 0, "10/10", R"(820 {"specId":1,"num":10,"free":0,"useItem":1})"},
                        Case{0, 60, "0/1", R"(820 {"specId":1,"num":1,"free":0,"useItem":0})"}}) {
    OpenStore(c.silver, 0, 0, c.diamonds);
    // Throws away what was sent up to here, so that the check after the click sees the opening
    // alone.
    TakeRequests();
    EXPECT_EQ(TextOf(Normal()._keyNumText->Object()), c.shown);
    EXPECT_EQ(Normal()._notOwnKey->IsActiveSelf(), c.silver == 0) << c.shown;
    EXPECT_EQ(Normal()._priceText->GetText(), "60");
    Normal().ClickOpenBtn();
    EXPECT_THAT(TakeRequests(), ElementsAre(c.request));
    EXPECT_TRUE(UIManager::Instance().Waiting);
    // The refusal settles the pending opening. Without it the next round would start with the wait
    // of this one still on.
    Refuse(RequestId::CHEST_GIFT);
    _row->Object().Destroy();
    _top->Object().Destroy();
  }
}

// Each balance is chosen against a price: 59 is one short of the normal chest's 60 and far from
// the top chest's 300, and 2699 is one short of its 2700 for ten. The 5000 at the end would cover
// these prices, yet the second chest of the row still warns, because it opens with keys only.
TEST_F(ChestTest, WithoutKeysOrDiamondsTheWarningOpensAndNothingIsSent) {
  OpenStore(0, 0, 0, 59);
  // Clicks, reads whether the warning is open, and closes it before returning. Closing matters
  // because a warning left open would make the next call return true whatever its click did.
  const auto warned = [this](const Action& click) {
    click();
    RunFrames(3);
    const bool isOpen = UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop);
    UIManager::Instance().CloseUI(UIDataInfo::CommonTipsPop);
    return isOpen;
  };
  EXPECT_TRUE(warned({this, [this] { Normal().ClickOpenBtn(); }}));
  EXPECT_TRUE(warned({this, [this] { Top().OnSinglePullClick(); }}));
  User().SetDiamond(2699);
  EXPECT_TRUE(warned({this, [this] { Top().OnTenPullClick(); }}));
  User().SetDiamond(5000);
  EXPECT_TRUE(warned({this, [this] { Advance().ClickOpenBtn(); }})) << "never bought with diamonds";
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_FALSE(UIManager::Instance().Waiting);
}

// Follows one paid opening from click to closed window. The sure prize line counts down from ten:
// a guaranteeCount of 4 leaves 10 - 4 = 6, and the reply's 10 starts a new round, which reads 10
// and not 0.
TEST_F(ChestTest, AnAcceptedOpeningTakesItsPriceOnceCreditsDrawnGemsAndOpensTheWindowWithTheRewards) {
  OpenStore(0, 3, 0, 100, {{{"specId", 1}, {"lastFreeTime", 0}, {"guaranteeCount", 4}}});
  EXPECT_EQ(TextOf(Normal()._lastRewardText->Object()), "A sure prize within 6 opens");
  Normal().ClickOpenBtn();
  // A window asked for meanwhile waits behind the reward.
  UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
  // Item 2 is diamonds, so its 30 go to the balance as well as into the reveal. The id in the
  // second list is revealed first, as a single piece, ahead of the items in the first list.
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}, {"2", 30}}, {1060102}, 10));
  RunFrames(3);

  // The price leaves the balance when the reply is booked, together with the drawn diamonds: 100 -
  // 60 + 30 = 70. The same 70 is checked again after the window has closed.
  EXPECT_EQ(User().Diamond(), 100 - 60 + 30);
  EXPECT_EQ(TextOf(Normal()._lastRewardText->Object()), "A sure prize within 10 opens") << "never 0";
  EXPECT_FALSE(UIManager::Instance().Waiting);
  ASSERT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));
  EXPECT_THAT(Revealed(), ElementsAre("1060102x1", "1060101x1", "2x30"));
  EXPECT_FALSE(OpenWindow().Continue) << "the very first window offers no buy-again";

  // Closing the reward makes room for the queued window, which needs some frames to open.
  UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));
  EXPECT_EQ(User().Diamond(), 70) << "nothing is taken twice";
}

// Two ways for an opening to fail, with the same result for the player. The gold key that would
// have paid is still there, the diamonds are untouched, no reward window opens, and the window
// asked for during the wait opens as soon as the wait ends.
TEST_F(ChestTest, ARefusalOrAnUnreadableReplyLosesNothingShowsNothingAndLetsWaitingWindowsOpen) {
  for (const bool refused : {true, false}) {
    OpenStore(0, 1, 0, 100);
    Advance().ClickOpenBtn();
    UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
    if (refused) {
      Refuse(RequestId::CHEST_GIFT);
    } else {
      // This reply has the right shape but both reward lists are empty. It is treated as an error,
      // unlike a refusal, so the round also has to collect the logged message.
      Answer(RequestId::CHEST_GIFT, {{"reward", {{"items", Json::array()}, {"userEquips", Json::array()}}},
                                     {"shopChest", {{"guaranteeCount", 1}, {"guaranteeBigCount", 0}}}});
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("draws nothing")));
    }
    RunFrames(3);
    EXPECT_EQ(User().Diamond(), 100);
    EXPECT_EQ(Store().GoldItemCount(), 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
    EXPECT_FALSE(UIManager::Instance().Waiting);
    EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy)) << "refused " << refused;
    // Closed so that the second round can tell its own queued window from the one of this round.
    UIManager::Instance().CloseUI(UIDataInfo::EnergyBuy);
    _row->Object().Destroy();
    _top->Object().Destroy();
  }
}

// The wait ends with the connection, but the opening itself stays pending and is settled by
// whichever reply comes after the next login. That reply books the price and the prize count,
// though it opens no window so long after the click.
TEST_F(ChestTest, ALostLineEndsTheWaitAndTheLateReplySettlesWithoutOpeningAWindow) {
  OpenStore(0, 0, 0, 100);
  Normal().ClickOpenBtn();
  NetManager::Instance().Close();
  EXPECT_FALSE(UIManager::Instance().Waiting);
  // A click without a connection only shows a tip. It must not add a second opening to the one
  // already pending, or the later balance would not add up.
  Normal().ClickOpenBtn();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTips)) << "no line: a tip, and nothing is sent";

  // The next login sends the opening again, and its reply comes long after the tap.
  Open();
  // The login sets the diamonds to 100 again, so the 40 checked below is one price taken on the
  // reply: 100 - 60. The reply's count of 7 leaves 10 - 7 = 3 openings to the sure prize.
  LogInWith(0, 0, 0, 100);
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 7));
  RunFrames(3);
  EXPECT_EQ(User().Diamond(), 40);
  EXPECT_EQ(TextOf(Normal()._lastRewardText->Object()), "A sure prize within 3 opens");
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
  EXPECT_FALSE(UIManager::Instance().Waiting);
}

// The same lost connection as above, for an opening paid with an ad. The late reply has to start
// the chest's waiting time, or the player would have a second free opening.
TEST_F(ChestTest, AnAdOpeningAnsweredAfterItsLineWasLostStillSpendsTheFreeOpening) {
  StartServices();
  OpenStore(0, 0, 0, 0);
  Normal().ClickADBtn();
  RunSeconds(3.5f);
  // The request goes out on this tap and not when the ad starts, so the connection has to be
  // closed after it.
  Tap("Ad/Continue");
  RunFrames(2);
  NetManager::Instance().Close();
  Open();
  LogInWith(0, 0, 0, 0);
  _row->Init();  // The store page sets its chests up again for the new login.
  // The new login carries no chest record, so the chest counts as free again. This has to hold
  // first, or the check after the reply would prove nothing.
  ASSERT_TRUE(Normal().Free());
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 1));
  RunFrames(2);
  EXPECT_FALSE(Normal().Free());
  EXPECT_EQ(TextOf(Normal()._remainTimeText->Object()), "Free in 01h 00m");
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
}

// Chest openings and shop purchases hold back other windows together, and one answer does not
// release what the other still holds. Both orders of answers are tried: purchase first, then chest
// first.
TEST_F(ChestTest, WindowsStayHeldUntilBothAChestAndAPurchaseAreAnswered) {
  OpenStore(0, 0, 0, 100);
  Normal().ClickOpenBtn();
  UI::Store::PurchaseWaiting::Instance().Send(RequestId::DAILY_SHOP, {{"id", 1}}, nullptr);
  UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
  Refuse(RequestId::DAILY_SHOP);
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().Waiting) << "the chest is still on its way";
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));

  // The reward goes in front of EnergyBuy although EnergyBuy was asked for earlier, so the player
  // sees the result of the opening first.
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 1));
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().Waiting);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy)) << "it queues behind the reward";
  UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));
  UIManager::Instance().CloseUI(UIDataInfo::EnergyBuy);

  // Answered first, the chest's reward goes ahead of what queued, and the purchase still holds the rest.
  User().SetDiamond(100);
  Normal().ClickOpenBtn();
  UI::Store::PurchaseWaiting::Instance().Send(RequestId::DAILY_SHOP, {{"id", 1}}, nullptr);
  UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 2));
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::MainUIStoreOpenChest));
  EXPECT_TRUE(UIManager::Instance().Waiting);
  UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy)) << "the purchase is still on its way";
  Refuse(RequestId::DAILY_SHOP);
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::EnergyBuy));
}

// The second chest's wait is 172800 seconds. An opening 3600 seconds ago leaves 169200, which is
// 47 hours and reads 1d 23h. The first chest has no record and is free from the start; its wait is
// 3600 seconds.
TEST_F(ChestTest, AFreeOpeningCountsDownFromTheServersClockAndARefusedOneStaysFree) {
  StartServices();
  OpenStore(0, 0, 0, 0, {{{"specId", 2}, {"lastFreeTime", TimerManager::TimeNow() - 3600}, {"guaranteeCount", 0}}});
  EXPECT_TRUE(Normal().Free());
  EXPECT_FALSE(Advance().Free());
  EXPECT_EQ(TextOf(Advance()._remainTimeText->Object()), "Free in 1d 23h");

  // A cancelled ad sends nothing and holds no window back.
  Normal().ClickADBtn();
  RunSeconds(1);
  Tap("Ad/Cancel");
  RunSeconds(1);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_FALSE(UIManager::Instance().Waiting);
  EXPECT_TRUE(Normal().Free());

  // The refused round must come first: it gives the free opening back, and the accepted round then
  // spends the same one.
  for (const bool refused : {true, false}) {
    Normal().ClickADBtn();
    RunSeconds(3.5f);
    Tap("Ad/Continue");
    RunFrames(2);
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":1,"num":1,"free":1,"useItem":0})"));
    // The free opening is taken as soon as the request is out, before any reply, so a second ad
    // cannot be started for it.
    EXPECT_FALSE(Normal().Free());
    if (refused) {
      Refuse(RequestId::CHEST_GIFT);
      EXPECT_TRUE(Normal().Free()) << "a refused free opening stays free";
    } else {
      Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 1));
      RunFrames(3);
      EXPECT_FALSE(OpenWindow().Continue) << "a free opening offers no buy-again";
    }
  }
  EXPECT_EQ(TextOf(Normal()._remainTimeText->Object()), "Free in 01h 00m");
  // Of 3600 seconds about 200 are left, and less the few seconds that the test has run the line
  // still reads 3 whole minutes. Running just over a second lets the countdown tick and redraw.
  ClockAhead(3400);
  RunSeconds(1.1f);
  EXPECT_EQ(TextOf(Normal()._remainTimeText->Object()), "Free in 00h 03m");
  // This goes well past the end of the wait, so a countdown without a lower limit would drop below
  // 0.
  ClockAhead(300);
  RunSeconds(1.1f);
  EXPECT_TRUE(Normal().Free()) << "the countdown stops at 0 and the ad is on offer again";
  EXPECT_EQ(Normal().RemainTime, 0);
}

// An opening is free once the time since the last is greater than the wait, not equal to it. At
// 3600 seconds the first chest is still waiting and at 3601 it is free; the second is free at
// 172801, one second over its 172800.
TEST_F(ChestTest, TheFreeOpeningComesBackMoreThanItsWaitAfterTheLastAndAGrantThatDoesNotReadStillSpendsIt) {
  StartServices();
  const int64_t now = TimerManager::TimeNow();
  OpenStore(0, 0, 0, 0,
            {{{"specId", 1}, {"lastFreeTime", now - 3600}}, {{"specId", 2}, {"lastFreeTime", now - 172801}}});
  EXPECT_FALSE(Normal().Free()) << "exactly its wait after: not yet";
  EXPECT_TRUE(Advance().Free());
  ClockAhead(1);
  RunSeconds(1.1f);
  ASSERT_TRUE(Normal().Free());

  Normal().ClickADBtn();
  RunSeconds(3.5f);
  Tap("Ad/Continue");
  RunFrames(2);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":1,"num":1,"free":1,"useItem":0})"));
  // The reply is accepted but has no reward to read. An error is logged, yet the waiting time
  // starts, because the server has already counted the opening.
  Answer(RequestId::CHEST_GIFT, Json::object());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no reward")));
  EXPECT_FALSE(Normal().Free()) << "the server has spent it";
  EXPECT_EQ(TextOf(Normal()._remainTimeText->Object()), "Free in 01h 00m");
}

// The row is destroyed between the start of the ad and its end, so the request and the booking of
// the reply cannot depend on the chest's own object. The five drawn diamonds still arrive.
TEST_F(ChestTest, AWatchedAdIsOwedItsOpeningEvenWhenTheStoreHasGoneMeanwhile) {
  StartServices();
  OpenStore(0, 0, 0, 0);
  Normal().ClickADBtn();
  RunSeconds(3.5f);
  _row->Object().Destroy();
  Tap("Ad/Continue");
  RunFrames(2);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":1,"num":1,"free":1,"useItem":0})"));
  Answer(RequestId::CHEST_GIFT, Drawn({{"2", 5}}, {}, 1));
  EXPECT_EQ(User().Diamond(), 5);
  EXPECT_FALSE(UIManager::Instance().Waiting);
}

// Each pull is priced on its own. Three keys pay for a single pull, but ten pulls need ten keys,
// and with fewer the full 2700 diamonds are asked; keys and diamonds are not mixed.
TEST_F(ChestTest, TheTopChestShowsTheCostOfEachPullByTheKeysHeld) {
  struct Case {
    int keys;
    std::string single;
    std::string ten;
  };
  for (const Case& c : {Case{0, "x300", "x2700"}, Case{3, "x1", "x2700"}, Case{12, "x1", "x10"}}) {
    OpenStore(0, 0, c.keys, 0);
    EXPECT_EQ(TextOf(Top().normalPriceText->Object()), c.single) << c.keys;
    EXPECT_EQ(TextOf(Top().advancePriceText->Object()), c.ten) << c.keys;
    _row->Object().Destroy();
    _top->Object().Destroy();
  }
}

// Keys held are reported by the server's item push, which may come before or after the reply to
// the pull. In either order the count has to end at what the server says, with no pull deducted
// twice.
TEST_F(ChestTest, TheTopChestsKeysFallOnceWhenTheServerTakesAPullAndNotAtAllWhenItRefuses) {
  // A guaranteeCount of 10 is a full round and reads 10 again, while the top prize counts down
  // from 50: 50 - 49 = 1.
  OpenStore(0, 0, 10, 0, {{{"specId", 3}, {"guaranteeCount", 10}, {"guaranteeBigCount", 49}}});
  EXPECT_EQ(TextOf(Top()._normalText->Object()), "A sure prize within 10 opens");
  EXPECT_EQ(TextOf(Top()._advanceText->Object()), "A top prize within 1 opens");
  TakeRequests();

  Top().OnTenPullClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":3,"num":10,"free":0,"useItem":1})"));
  Refuse(RequestId::CHEST_GIFT);
  EXPECT_EQ(Store().ChestLevelCount(), 10);

  Top().OnTenPullClick();
  SetItem(kGoldKey, 0);  // The item push comes before the reply.
  // The push has already set the count to 0, so booking the ten keys here must not take it any
  // lower. The big count of 50 closes its round and the line starts at 50 again.
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 10}}, {}, 3, 50));
  EXPECT_EQ(Store().ChestLevelCount(), 0);
  EXPECT_EQ(TextOf(Top()._advanceText->Object()), "A top prize within 50 opens");
  EXPECT_EQ(TextOf(Top().normalPriceText->Object()), "x300");
  UIManager::Instance().CloseUI(UIDataInfo::MainUIStoreOpenChest);

  SetItem(kGoldKey, 1);
  Top().OnSinglePullClick();
  EXPECT_EQ(Store().ChestLevelCount(), 1) << "until the reply";
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 1}}, {}, 4, 1));  // This time the push comes after.
  EXPECT_EQ(Store().ChestLevelCount(), 0);
  // The late push repeats the count that the reply already booked, so nothing changes.
  SetItem(kGoldKey, 0);
  EXPECT_EQ(Store().ChestLevelCount(), 0);
}

// Nine keys are one short of a ten-pull, so diamonds pay all of it: 3000 - 2700 = 300, and the
// nine keys stay.
TEST_F(ChestTest, ATenPullForDiamondsCostsItsOwnPriceOnce) {
  OpenStore(0, 0, 9, 3000);
  Top().OnTenPullClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":3,"num":10,"free":0,"useItem":0})"));
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 10}}, {}, 0, 10));
  EXPECT_EQ(User().Diamond(), 300);
  EXPECT_EQ(Store().ChestLevelCount(), 9) << "no key was used";
}

/// A top chest whose row sets no price for ten pulls.
class ChestWithoutATenPrice : public ChestTest {
 protected:
  // GoogleTest builds a fixture through its default constructor, so this one hands the argument on
  // to the constructor that ChestTest inherits from ChestFixture.
  ChestWithoutATenPrice() : ChestTest("") {}
};

// With no price for ten, ten times the single price is used both for the label and for the check:
// 10 x 300 = 3000. At 2999 the warning opens and nothing is sent; at 3000 the pull goes out and
// leaves 0.
TEST_F(ChestWithoutATenPrice, TenPullsCostTenSinglesAsTheServerReckonsThemAndTooFewDiamondsWarn) {
  OpenStore(0, 0, 0, 2999);
  EXPECT_EQ(TextOf(Top().advancePriceText->Object()), "x3000");
  Top().OnTenPullClick();
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop));
  EXPECT_THAT(TakeRequests(), IsEmpty());

  User().SetDiamond(3000);
  Top().OnTenPullClick();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(820 {"specId":3,"num":10,"free":0,"useItem":0})"));
  Answer(RequestId::CHEST_GIFT, Drawn({{"1060101", 10}}, {}, 0, 10));
  EXPECT_EQ(User().Diamond(), 0);
}

// CHEST_OPEN is how the opening window tells the store of a buy-again. The event goes to all
// chests, so each must compare ChestType with its own; the other two keep their full counts of 10
// and 50.
TEST_F(ChestTest, OpeningsFromTheWindowRefreshOnlyTheirOwnChestsLine) {
  OpenStore(0, 0, 0, 0);
  EventCenter::Instance().Emit<UI::Store::ChestInfo>(
      EventId::CHEST_OPEN, {.ChestType = UI::Store::ChestType::Advance, .BigGuaranteeCount = 7, .GuaranteeCount = 3});
  EXPECT_EQ(TextOf(Advance()._lastRewardText->Object()), "A sure prize within 7 opens");
  EXPECT_EQ(TextOf(Normal()._lastRewardText->Object()), "A sure prize within 10 opens");
  EXPECT_EQ(TextOf(Top()._advanceText->Object()), "A top prize within 50 opens");
}

// The login data gives the picture some variety: keys for the top chest, a free first chest, and a
// second one opened 600 seconds ago that is counting down.
TEST_F(ChestTest, TheSectionsLookRightTheOddsAreATapAwayAndTheKeyListenersGoWithTheRow) {
  OpenStore(0, 0, 12, 500, {{{"specId", 2}, {"lastFreeTime", TimerManager::TimeNow() - 600}}});
  RunSeconds(0.5f);
  Shoot("chests-store.png");
  Tap("StoreChestLevel/Odds");
  RunFrames(3);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::ChestProbabilityPop));

  _row->Object().Destroy();
  RunFrames();
  // Changing the key count notifies whoever listens. A listener left behind by the destroyed row
  // would act on objects that are gone.
  Store().SetSilverItemCount(2);  // No cell hears of it any more.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
