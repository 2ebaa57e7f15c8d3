#include <fmt/chrono.h>

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Time.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/Hanging/PatrolEarningsPopBase.h"
#include "Game/UI/Hanging/PatrolQuickEarningsPopBase.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using UI::Hanging::HangingDataController;
using UI::Hanging::PatrolEarningsPopBase;
using UI::Hanging::PatrolQuickEarningsPopBase;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;

/// An hour of patrol in chapter 1 earns 600 gold, 60 experience, two of item 1040001 and one of 1070001, and equipment
/// 1070002, which is never counted. A patrol earns for at most 8 hours; a quick one is 2 hours, sold for 10, 20 and 30
/// energy or twice for an ad; claims are 5 minutes apart, and the red dot comes back a minute after one.
class HangingDataControllerTest : public GameServerTest {
 protected:
  HangingDataControllerTest() {
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n202\t28800\n203\t7200\n204\t2\n205\t10|20|30\n"
             "206\t300\n801\t1\n701\t106");
    AddTable("tbbattlelevelmainidle",
             "Id\tIdleGold\tIdleExp\tIdleDna\tIdlePaper\tIdleEqu\n1\t1|600\t60\t1040001|2\t1070001|1\t1070002|5");
    AddTable("tbitem", "Id\tType\tQuality\n990001\t99\t3\n1040001\t104\t2\n1070001\t107\t2\n1070002\t107\t2");
    Connect();
    RedDotManager::Instance().CreateMap({"PatrolEarning", {"PatrolEarningChildren"}});
  }

  static HangingDataController& Patrol() { return HangingDataController::Instance(); }

  /// A login whose patrol started `seconds` ago, with `quickTimes` bought and `adUses` watched.
  static void LogInPatrol(int64_t seconds, int quickTimes = 0, int adUses = 0) {
    const Json login = {
        {"advertisements", {{{"type", 6}, {"frequency", adUses}}, {{"type", 2}, {"frequency", 5}}}},
        {"userIdle",
         {{"lastReceiveTime", std::to_string(TimerManager::TimeNow() - seconds)}, {"quickTimes", quickTimes}}}};
    Patrol().OnInit(JsonTool::ToText(login));
  }

  /// A reply body that grants `gold` and 5 experience, and reports the player's level with that experience.
  static Json Reward(int gold) {
    const UserManager& user = UserManager::Instance();
    return {{"reward", {{"resource", {{"1", gold}}}, {"items", Json::array()}}},
            {"exp", 5},
            {"levelExp", {{"level", user.Level}, {"exp", user.Exp + 5}}}};
  }

  /// The requests since the last call, without the heartbeats of a long wait.
  std::vector<std::string> Requests() {
    std::vector<std::string> requests = TakeRequests();
    std::erase(requests, "0 {}");
    return requests;
  }

  /// Opens the window and gives its view, before a second has passed.
  PatrolEarningsPopBase& OpenPatrol() {
    UIManager::Instance().OpenUI(UIDataInfo::PatrolEarningsPop);
    RunFrames(2);
    return *Shown<PatrolEarningsPopBase>();
  }

  /// The view of an open window; empty when it is not open.
  template <class View>
  static Ref<View> Shown() {
    return UIManager::Instance().Object().GetComponentInChildren<View>();
  }

  void Close(const UIDataInfo& window) {
    UIManager::Instance().CloseUI(window);
    RunFrames(2);
  }

  static std::string TextOf(const GameObject& object) { return object.GetComponent<Text>()->PlainText(); }

  /// Each cell as its item id and count.
  static std::vector<std::string> Cells(const GameObject& content) {
    std::vector<std::string> cells;
    for (const Ref<GameObject>& cell : content.Children()) {
      const Ref<ItemPropBase> item = cell->GetComponent<ItemPropBase>();
      cells.push_back(fmt::format("{} {}", item->ItemId, item->Count()));
    }
    return cells;
  }

  static std::string Tip() { return Screen::TextOf(*Screen::Single("TipsText")); }
};

TEST_F(HangingDataControllerTest, TheLoginCountsWhatIsLeftAndABadPatrolKeepsTheOldOne) {
  LogInPatrol(kMinute, 1, 1);
  EXPECT_EQ(Patrol().BuyTimes, 2);
  EXPECT_EQ(Patrol().Cost, 10);
  EXPECT_EQ(Patrol().ADTimes, 1);
  EXPECT_EQ(Patrol().PatrolSeconds(), kMinute);

  // More used than the period allows leaves none, not fewer than none.
  LogInPatrol(kMinute, 5, 4);
  EXPECT_EQ(Patrol().BuyTimes, 0);
  EXPECT_EQ(Patrol().ADTimes, 0);

  EXPECT_THAT(ErrorOf([] { Patrol().OnInit(R"({"userIdle":{"lastReceiveTime":"soon"}})"); }), HasSubstr("soon"));
  EXPECT_THAT(ErrorOf([] { Patrol().OnInit(R"({"userIdle":[1]})"); }), HasSubstr("userIdle"));
  Patrol().OnInit(R"({"advertisements":[]})");  // None at all: only a warning.
  EXPECT_EQ(Patrol().PatrolSeconds(), kMinute);
  EXPECT_EQ(Patrol().BuyTimes, 0);
}

TEST_F(HangingDataControllerTest, ThePatrolTimeAndItsEstimateFollowTheServersClock) {
  const struct {
    int64_t seconds;
    const char* shown;
    std::vector<std::string> cells;
  } cases[] = {
      {-90, "On patrol for 00m 00s", {}},  // A clock ahead of the device's never shows a negative time.
      {59 * kMinute + 59, "On patrol for 59m 59s", {"1 500", "990001 50"}},
      {kHour, "On patrol for 01h 00m", {"1 600", "990001 60", "1040001 2", "1070001 1"}},
      {kHour + 40 * kMinute, "On patrol for 01h 40m", {"1 1000", "990001 100", "1040001 2", "1070001 1"}},
      {30 * kHour, "On patrol for 08h 00m", {"1 4800", "990001 480", "1040001 16", "1070001 8"}},
  };
  for (const auto& [seconds, shown, cells] : cases) {
    SCOPED_TRACE(shown);
    LogInPatrol(seconds);
    PatrolEarningsPopBase& view = OpenPatrol();
    EXPECT_EQ(TextOf(view._hangingTimeText->Object()), shown);
    EXPECT_THAT(Cells(*view.Content), ::testing::ElementsAreArray(cells));
    EXPECT_EQ(view.EmptyTip->IsActiveSelf(), cells.empty());
    EXPECT_EQ(TextOf(view.GoldRewardText->Object()), "600 an hour");
    Close(UIDataInfo::PatrolEarningsPop);
  }
  // The cap holds as the window counts on.
  PatrolEarningsPopBase& view = OpenPatrol();
  RunSeconds(2);
  EXPECT_EQ(view.HangingTime(), 8 * kHour);
}

TEST_F(HangingDataControllerTest, AClaimNeedsTenMinutesAndItsReplyPaysOnceThoughTheWindowIsClosed) {
  LogInPatrol(10 * kMinute - 2);
  PatrolEarningsPopBase& view = OpenPatrol();
  view.ClickReceive();
  RunSeconds(0.5f);
  EXPECT_EQ(Tip(), "Patrol for at least 10 minutes to collect");
  EXPECT_THAT(TakeRequests(), IsEmpty());
  RunSeconds(2);
  view.ClickReceive();
  view.ClickReceive();
  EXPECT_THAT(TakeRequests(), ElementsAre("1807 {}"));
  Close(UIDataInfo::PatrolEarningsPop);

  const int64_t gold = UserManager::Instance().GoldCoins();
  Json reply = Reward(250);
  reply["userIdle"] = {{"lastReceiveTime", TimerManager::TimeNow()}, {"quickTimes", 0}};
  ReplyToOldest(RequestId::HANG_REWARD_GET, 0, reply);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold + 250);
  EXPECT_EQ(Patrol().PatrolSeconds(), 0);
  EXPECT_EQ(LocalStorage::GetStorage<int64_t>(LocalStorageId::CDTime, kPerUser), TimerManager::TimeNow());
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("PatrolEarningChildren"));

  // Thirty seconds on, the claim waits out the rest of its five minutes.
  RunSeconds(30);
  PatrolEarningsPopBase& again = OpenPatrol();
  EXPECT_FALSE(again.NormalBtn->IsActiveSelf());
  EXPECT_THAT(TextOf(again.CoolDownText->Object()), ::testing::AnyOf("04:30", "04:29"));
  EXPECT_FALSE(Patrol().Receive());
  RunSeconds(31);
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("PatrolEarningChildren"));
}

TEST_F(HangingDataControllerTest, AClaimWithoutItsPatrolIsDroppedBeforeTheCoolDown) {
  LogInPatrol(kHour);
  ASSERT_TRUE(Patrol().Receive());
  ReplyToOldest(RequestId::HANG_REWARD_GET, 0, Reward(250));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("userIdle")));
  EXPECT_EQ(LocalStorage::GetStorage<int64_t>(LocalStorageId::CDTime, kPerUser), std::nullopt);
  EXPECT_EQ(Patrol().PatrolSeconds(), kHour);
  // A refusal neither pays nor blocks the next claim.
  ASSERT_TRUE(Patrol().Receive());
  const int64_t gold = UserManager::Instance().GoldCoins();
  ReplyToOldest(RequestId::HANG_REWARD_GET, 3, Json::object());
  EXPECT_EQ(UserManager::Instance().GoldCoins(), gold);
  EXPECT_TRUE(Patrol().Receive());
}

TEST_F(HangingDataControllerTest, OnlyAnAcceptedQuickPatrolIsCountedAndTheEnergyOneTakesItsPrice) {
  LogInPatrol(kMinute, 1, 1);
  UserManager& user = UserManager::Instance();
  user.UpdateEnergy(15);
  ASSERT_TRUE(Patrol().BuyQuickPatrol());
  EXPECT_FALSE(Patrol().BuyQuickPatrol());  // One at a time.
  Patrol().RequestAdQuickPatrol();
  EXPECT_THAT(TakeRequests(), ElementsAre("1808 {}", R"(819 {"type":6})"));

  ReplyToOldest(RequestId::HANG_QUICK_REWARD_GET, 4, Json::object());
  ReplyToOldest(RequestId::FREE_GIFT, 4, Json::object());
  EXPECT_EQ(Patrol().BuyTimes, 2);
  EXPECT_EQ(Patrol().ADTimes, 1);
  EXPECT_EQ(user.Energy(), 15);

  const int64_t gold = user.GoldCoins();
  Patrol().BuyQuickPatrol();
  Patrol().RequestAdQuickPatrol();
  EXPECT_THAT(TakeRequests(), ElementsAre("1808 {}", R"(819 {"type":6})"));
  ReplyToOldest(RequestId::HANG_QUICK_REWARD_GET, 0, Reward(100));
  ReplyToOldest(RequestId::FREE_GIFT, 0, Reward(100));
  EXPECT_EQ(Patrol().BuyTimes, 1);
  EXPECT_EQ(Patrol().ADTimes, 0);
  EXPECT_EQ(user.Energy(), 5);
  EXPECT_EQ(user.GoldCoins(), gold + 200);

  // Too little energy for the next.
  EXPECT_FALSE(Patrol().BuyQuickPatrol());
  RunSeconds(0.5f);
  EXPECT_EQ(Tip(), "Not enough energy, or no quick patrols left");
  Patrol().RequestAdQuickPatrol();
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(HangingDataControllerTest, AQuickPatrolSentAgainAfterANewLoginIsCountedOnce) {
  // The login that follows a lost line has counted both patrols when the server had them before the line broke, and
  // neither when they are only now sent again.
  for (const int counted : {1, 0}) {
    SCOPED_TRACE(counted);
    LogInPatrol(kMinute, 0, 0);
    UserManager& user = UserManager::Instance();
    user.UpdateEnergy(20);
    ASSERT_TRUE(Patrol().BuyQuickPatrol());
    Patrol().RequestAdQuickPatrol();
    LogInPatrol(kMinute, counted, counted);
    ReplyToOldest(RequestId::HANG_QUICK_REWARD_GET, 0, Reward(100));
    ReplyToOldest(RequestId::FREE_GIFT, 0, Reward(100));
    EXPECT_EQ(Patrol().BuyTimes, 2);
    EXPECT_EQ(Patrol().ADTimes, 1);
    EXPECT_EQ(user.Energy(), 10);
    TakeRequests();
  }
  // The next one is counted as usual.
  ASSERT_TRUE(Patrol().BuyQuickPatrol());
  ReplyToOldest(RequestId::HANG_QUICK_REWARD_GET, 0, Reward(100));
  EXPECT_EQ(Patrol().BuyTimes, 1);
}

TEST_F(HangingDataControllerTest, TheLastQuickPatrolClosesItsWindowAndHidesTheButton) {
  LogInPatrol(kMinute, 2, 2);
  PatrolEarningsPopBase& patrol = OpenPatrol();
  ASSERT_TRUE(patrol.QuickBtn->IsActiveSelf());
  patrol.ClickFastPatrol();
  RunSeconds(0.5f);
  PatrolQuickEarningsPopBase& quick = *Shown<PatrolQuickEarningsPopBase>();
  EXPECT_THAT(Cells(*quick.Content), ElementsAre("1 1200", "990001 120", "1040001 4", "1070001 2", "1070002 10"));
  EXPECT_EQ(TextOf(quick.CostText->Object()), "x10");
  EXPECT_EQ(TextOf(quick.RemainBuyTimesText->Object()), "1 left");
  EXPECT_FALSE(quick.ADBtn->IsActiveSelf());

  UserManager::Instance().UpdateEnergy(20);
  quick.ClickPower();
  ReplyToOldest(RequestId::HANG_QUICK_REWARD_GET, 0, Reward(100));
  RunFrames(2);
  EXPECT_FALSE(Shown<PatrolQuickEarningsPopBase>());
  EXPECT_FALSE(patrol.QuickBtn->IsActiveSelf());
}

TEST_F(HangingDataControllerTest, TheDayLastsFromNineToSevenOnTheDevicesClock) {
  const struct {
    int hour;
    int minute;
    bool isDay;
  } cases[] = {{18, 59, true}, {19, 0, false}, {8, 59, false}, {9, 0, true}};
  for (const auto& [hour, minute, isDay] : cases) {
    const std::tm now = fmt::localtime(Clock::UnixSeconds());
    const int64_t wanted = hour * kHour + minute * kMinute;
    Clock::Shift((wanted - (now.tm_hour * kHour + now.tm_min * kMinute + now.tm_sec)) * 1000);
    const PatrolEarningsPopBase& view = OpenPatrol();
    EXPECT_EQ(view.DayTimeBg->IsActiveSelf(), isDay) << hour << ":" << minute;
    EXPECT_NE(view.NightBg->IsActiveSelf(), isDay) << hour << ":" << minute;
    Close(UIDataInfo::PatrolEarningsPop);
  }
}

TEST_F(HangingDataControllerTest, WithoutALoginThePatrolHasRunForNoTimeAndNothingIsSent) {
  const int energy = UserManager::Instance().Energy();
  PatrolEarningsPopBase& view = OpenPatrol();
  RunSeconds(3);
  EXPECT_EQ(TextOf(view._hangingTimeText->Object()), "On patrol for 00m 00s");
  EXPECT_TRUE(view.EmptyTip->IsActiveSelf());
  EXPECT_FALSE(view.QuickBtn->IsActiveSelf());
  EXPECT_FALSE(Patrol().Receive());
  EXPECT_FALSE(Patrol().BuyQuickPatrol());
  EXPECT_FALSE(Patrol().WatchQuickPatrolAd());
  Patrol().RequestAdQuickPatrol();
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_EQ(UserManager::Instance().Energy(), energy);

  // Nor has another account's patrol.
  LogInPatrol(kHour, 0, 0);
  UserManager::Instance().UID = "20001";
  EXPECT_EQ(Patrol().PatrolSeconds(), 0);
  EXPECT_FALSE(Patrol().Receive());
  EXPECT_THAT(Requests(), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
