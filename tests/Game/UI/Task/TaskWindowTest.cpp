/*
 * Plays the task window the way a player does: it taps on the shipped prefabs, compares the
 * requests as text and sends replies, refusals and pushes from a scripted server. LogInWith fills
 * TaskController from a login that a test can patch, Open shows the window and ShowPage switches
 * between its four pages. A tap on a claim changes no state by itself, so the tests look at rows,
 * days, chests and dots both before and after the reply. The last test checks the fill of a
 * progress bar on its own.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/ChestBase.h"
#include "Game/UI/Task/ItemSignDayBase.h"
#include "Game/UI/Task/TaskAchievementBase.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/Task/TaskFill.h"
#include "Game/UI/Task/TaskListDailyBase.h"
#include "Game/UI/Task/TaskMainPop.h"
#include "Game/UI/Task/TaskSignBase.h"
#include "Game/UI/Task/TaskTopChestBase.h"
#include "Game/User/UserModels.h"
#include "Support/GameServerTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

/// The shipped task window and tables on a scripted server. The tables have daily tasks 1 to 6 and weekly 7 to 11,
/// daily chests 1 to 4 at 25 to 100 points, weekly chests 6 to 9 at 150 to 600, sign-in chests 8 to 11 at 7 to 28
/// days, and achievement chains of types 1 (chapters: 10101 at 2, 10102 at 3), 4 (chests: 10401 at 5) and 5 (talents,
/// which need the talent feature: 10501).
class TaskWindowTest : public GameServerTest {
 protected:
  TaskWindowTest() {
    AddTable("tbitem",
             "Id\tType\tQuality\tName\tIcon\n"
             "1040001\t104\t4\titem_name_1040001\tImage/Item/Item_Icon_1040001\n"
             "1070001\t107\t4\titem_name_1070001\tImage/Item/Item_Icon_1070001\n"
             "1070002\t107\t4\titem_name_1070002\tImage/Item/Item_Icon_1070002\n"
             "1020001\t102\t2\titem_name_1020001\tImage/Item/Item_Icon_1020001\n"
             "1020002\t102\t4\titem_name_1020002\tImage/Item/Item_Icon_1020002\n"
             "1090001\t109\t3\titem_name_1090001\tImage/Item/Item_Icon_1090001");
    AddTable("tbdataconfig",
             "Id\tValue\n502\t0|1|2\n503\t100101|60\n540\t3000|6000|9000\n701\t106|107\n801\t60\n"
             "1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
    RunFrames();
  }

  // `total` serves as both the days signed in and the progress of the sign-in chests. The default
  // of 3 is below the first chest's 7, so the sign-in dot depends on the days alone.
  static Json SignIn(int days, const std::vector<int>& received, int total = 3) {
    return {{"periodSignInNum", days},
            {"periodReceivedReward", received},
            {"totalSignInNum", total},
            {"totalRewardProgress", total},
            {"totalReceivedReward", {0, 0, 0, 0}}};
  }
  static Json Quest(int id, int status, int progress) {
    return {{"id", id}, {"status", status}, {"progress", progress}};
  }
  static Json Accumulate(int type, int progress, const std::vector<int>& received) {
    return {{"type", type}, {"progress", progress}, {"received", received}};
  }
  // Resource 1 is gold. The empty item list belongs to the shape of a reward.
  static Json Gold(int amount) { return {{"resource", {{"1", amount}}}, {"items", Json::array()}}; }

  /// Days 1 to 3 reached and day 1 claimed; daily tasks 1 (done, 3 of 3) and 2 (200 of 300) at 20 points, weekly task
  /// 7; chapters ready to claim, chests under way, talents done.
  void LogInWith(const Json& changes = Json::object()) {
    // Quest 2 stands before quest 1 and the achievement types run 5, 4, 1, so the order that the
    // tests expect on screen can't simply be the order of the login.
    Json login = StoreLogin(
        {{"signIn", SignIn(3, {1, 0, 0, 0, 0, 0, 0})},
         {"residentQuest",
          {{"1", {{"accumulate", Accumulate(1, 20, {0, 0, 0, 0})}, {"quest", {Quest(2, 0, 200), Quest(1, 1, 3)}}}},
           {"2", {{"accumulate", Accumulate(2, 0, {0, 0, 0, 0})}, {"quest", {Quest(7, 0, 4)}}}}}},
         {"achieves",
          {Json{{"type", 5}, {"id", 10501}, {"progress", 5}, {"status", 2}},
           Json{{"type", 4}, {"id", 10401}, {"progress", 1}, {"status", 0}},
           Json{{"type", 1}, {"id", 10101}, {"progress", 2}, {"status", 1}}}}});
    // A merge patch goes into objects key by key but replaces arrays whole. Changing the daily
    // `accumulate` keeps the daily quests, while a new `quest` list must name every quest that the
    // test wants.
    login.merge_patch(changes);
    LogIn(login);
    // Drops the requests sent so far, so Claims begins with the test's own taps.
    TakeRequests();
  }

  void Open() {
    // The extra second lets the window finish opening before a test taps or reads it.
    UIManager::Instance().OpenUI(UIDataInfo::TaskMainPop);
    RunSeconds(1);
  }
  // Looks the window up afresh on each call and throws when none is open, so the test fails with a
  // message instead of using a null reference. Don't keep the result beyond closing the window.
  static TaskMainPopBase& Window() {
    const Ref<TaskMainPopBase> window = Scene::Instance().FindComponent<TaskMainPopBase>();
    return window ? *window : throw Error("the task window is not open");
  }
  // Pages count from 1, hence the subtraction: page 2 is index 1, TabDaily.
  void ShowPage(int page) {
    Tap(fmt::format("Tabs/{}", std::array{"TabSign", "TabDaily", "TabWeekly", "TabAchieve"}[page - 1]));
  }

  void Tap(std::string_view path) {
    // The pointer has to be over the target before the press. Press and release each get a frame,
    // so the UI can handle them one after the other.
    Input::SendPointerMove(Screen::PointToPress(path));
    for (const bool isDown : {true, false}) {
      Input::SendPointerButton(isDown);
      RunFrames();
    }
  }
  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }
  static std::string TextOf(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }
  /// The texts of the rows under `list`, in their order.
  static std::vector<std::string> Rows(Ref<GameObject> list) {
    std::vector<std::string> rows;
    for (const Ref<GameObject>& row : list->Children()) {
      // Hidden rows are left out, because the player doesn't see them and the tests compare what
      // is on screen.
      if (Screen::IsVisible(*row)) {
        rows.push_back(Screen::TextOf(*row->Find("TextDesc")));
      }
    }
    return rows;
  }
  static Ref<GameObject> Achievements() { return Scene::Instance().FindComponent<TaskAchievementBase>()->_content; }
  static ItemSignDayBase& Day(int day) {
    return *Scene::Instance().FindComponent<TaskSignBase>()->ItemSignDays.at(day - 1);
  }
  // One digit for each day: 0 is not reached, 1 can be claimed, 2 is claimed. "2110000" is day 1
  // claimed with days 2 and 3 waiting.
  static std::string DayStates() {
    std::string states;
    for (int day = 1; day <= 7; ++day) {
      states += std::to_string(static_cast<int>(Day(day).State));
    }
    return states;
  }

  /// The requests since the last call, without the heartbeats.
  std::vector<std::string> Claims() {
    // Heartbeats are no result of a tap; left in, they would upset the exact comparisons.
    std::vector<std::string> claims = TakeRequests();
    std::erase(claims, "0 {}");
    return claims;
  }

  /// Answers the latest request of this id with a refusal.
  void Refuse(RequestId id) {
    // Searches from the back, because several requests with one id can wait together, such as the
    // claims of day 2 and day 3. The reply repeats the request's `o`, which ties the two together.
    const auto& waiting = NetManager::Instance().CachePacks();
    for (auto request = waiting.rbegin(); request != waiting.rend(); ++request) {
      if (request->pack.c == static_cast<int>(id)) {
        Send({{"c", id}, {"o", *request->pack.o}, {"s", 7}});
        // Returns at once, since the reply may change the list that the iterators walk through.
        return;
      }
    }
    throw Error("no request {} waits", static_cast<int>(id));
  }

  /// Confirms the ad dialog and watches the sandbox's ad to its end.
  void WatchAd() {
    // The dialog needs time to open before Confirm can be tapped, and the ad has to run before
    // Continue can be. The request for the reward is expected only after all of this.
    RunSeconds(1);
    Tap("CommonTipsPop/Panel/Confirm");
    RunSeconds(3.5f);
    Tap("Ad/Continue");
    RunFrames(2);
  }
  // The tests that watch an ad call this before they log in.
  void StartServices() {
    Instantiate(Assets::Require<Template>("Prefab/Services"));
    RunFrames(5);
  }
};

// Without a login there is nothing to list. Each page must then show its tip and hide the chest
// bar, and none of it may log an error.
TEST_F(TaskWindowTest, OfflineEveryPageIsEmptyWithItsTip) {
  Open();
  EXPECT_EQ(TextOf("Panel/Banner/Title"), "Sign-in");
  EXPECT_TRUE(Shows("TaskSign/TextEmpty"));
  EXPECT_FALSE(Shows("Days/Day1"));
  EXPECT_FALSE(Shows("NodeChest"));
  const struct {
    int page;
    const char* tip;
  } pages[] = {{2, "No daily tasks yet. They come when you are online."},
               {3, "No weekly tasks yet. They come when you are online."},
               {4, "No achievements yet. They come when you are online."}};
  for (const auto& page : pages) {
    ShowPage(page.page);
    EXPECT_EQ(TextOf(page.page == 4 ? "TaskAchievement/TextEmpty" : "TaskList/TextEmpty"), page.tip);
    EXPECT_FALSE(Shows("NodeChest"));
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TaskWindowTest, TheSignInBoardShowsTheCycleAndClaimsADayOnlyOnAnAcceptedReply) {
  LogInWith();
  Open();
  EXPECT_EQ(Window().UILogic<TaskMainPop>()->State(), TaskMainPop::kSignIn);
  EXPECT_EQ(DayStates(), "2110000");
  EXPECT_TRUE(Day(2).Glow->IsActiveSelf());
  EXPECT_FALSE(Day(4).Glow->IsActiveSelf());
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("SignDay2"));
  EXPECT_TRUE(Day(1).Items[0]->Received());
  EXPECT_TRUE(Window()._signRedDot->IsActiveSelf());
  // Tuesday 22:13:20: the day ends in under two hours.
  EXPECT_EQ(TextOf("Panel/Countdown"), "New day in 01h 46m");

  // While the claim of day 2 waits for its reply, a second tap sends nothing. The block holds for
  // that day alone: day 3 still sends its own request, and both then wait together.
  Tap("Days/Day2");
  Tap("Days/Day2");
  Tap("Day3/Rewards/RewardCell#2");  // A day's cell claims that day too.
  EXPECT_THAT(Claims(), ElementsAre(R"(1702 {"specId":2})", R"(1702 {"specId":3})"));
  Refuse(RequestId::SEVEN_DAYS_SIGN);  // The day of the latest request.
  EXPECT_EQ(DayStates(), "2110000") << "a refusal changes nothing";
  Tap("Days/Day3");
  EXPECT_THAT(Claims(), ElementsAre(R"(1702 {"specId":3})")) << "and the day can be claimed again";
  const int64_t gold = User().GoldCoins();
  // The given body picks which waiting request is answered. Since the reply lacks the sign-in
  // record it is dropped whole, so neither the gold nor the days may move.
  Answer(RequestId::SEVEN_DAYS_SIGN, {{"specId", 3}}, {{"reward", Gold(3000)}});
  EXPECT_EQ(User().GoldCoins(), gold) << "a reply without the sign-in record pays nothing";
  EXPECT_EQ(DayStates(), "2110000");
  EXPECT_TRUE(Day(3).Items[0]->CanClick());

  // The claim of day 2 has been waiting all along; the refusal and the reply for day 3 must not
  // have touched it.
  Answer(RequestId::SEVEN_DAYS_SIGN, {{"specId", 2}},
         {{"signIn", SignIn(3, {1, 1, 0, 0, 0, 0, 0})}, {"reward", Gold(2000)}});
  RunFrames(3);
  EXPECT_EQ(User().GoldCoins(), gold + 2000);
  EXPECT_EQ(DayStates(), "2210000");
  EXPECT_TRUE(Day(2)._claimedBG->IsActiveSelf());
  EXPECT_FALSE(Day(2).Glow->IsActiveSelf());
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("SignDay2"));
  EXPECT_TRUE(Day(2).Items[0]->CanClick()) << "its cells show their items again";
  EXPECT_TRUE(Window()._signRedDot->IsActiveSelf()) << "day 3 still waits";

  // The paid reply brings up a reward popup, which has to go before the board is tapped again.
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunFrames(3);
  Tap("Days/Day3");
  Answer(RequestId::SEVEN_DAYS_SIGN, {{"specId", 3}},
         {{"signIn", SignIn(3, {1, 1, 1, 0, 0, 0, 0})}, {"reward", Gold(3000)}});
  RunFrames(3);
  // Days 1 to 3 are claimed and day 4 is not reached, so nothing is left to claim.
  EXPECT_FALSE(Window()._signRedDot->IsActiveSelf());
}

TEST_F(TaskWindowTest, AClaimedDayIsDoubledByAnAdAndANewCycleClearsTheOldLooks) {
  StartServices();
  // Both reached days are claimed, but day 2 has an advertisement record with frequency 1. That
  // keeps its cells from looking received and makes a tap offer the ad instead of sending a claim.
  LogInWith({{"signIn", SignIn(2, {1, 1, 0, 0, 0, 0, 0})},
             {"advertisements", {{{"type", 101}, {"key", 2}, {"frequency", 1}}}}});
  Open();
  EXPECT_TRUE(Day(2).BgClaimAD->IsActiveSelf());
  EXPECT_FALSE(Day(2).Items[0]->Received());
  Tap("Days/Day2");
  WatchAd();
  EXPECT_THAT(Claims(), ElementsAre(R"(819 {"type":101,"specId":2})"));
  // Frequency 0 ends the offer, and only then does the day take its final claimed look.
  Answer(RequestId::FREE_GIFT,
         {{"advertisement", {{"type", 101}, {"key", 2}, {"frequency", 0}}}, {"reward", Gold(10)}});
  RunFrames(3);
  EXPECT_FALSE(Day(2).BgClaimAD->IsActiveSelf());
  EXPECT_TRUE(Day(2)._claimedBG->IsActiveSelf());
  EXPECT_TRUE(Day(2).Items[0]->Received());
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunFrames(3);

  // The next cycle starts with day 1 reached: day 2 is a day to come again, with nothing of its claimed look.
  TaskController::Instance().SetSignIn(
      {.periodSignInNum = 1, .periodReceivedReward = {0, 0, 0, 0, 0, 0, 0}, .periodRewardLoopNum = 1});
  // The new record went straight into the controller without a server reply; this event tells the
  // open board to repaint.
  EventCenter::Instance().Emit(EventId::DAILY_SIGN_REFRESH);
  EXPECT_EQ(DayStates(), "1000000");
  EXPECT_TRUE(Day(2)._normalBG->IsActiveSelf());
  EXPECT_FALSE(Day(2)._claimedBG->IsActiveSelf());
  EXPECT_FALSE(Day(2).BgClaimAD->IsActiveSelf());
  EXPECT_FALSE(Day(2).Items[0]->Received());
  // Day 2 is not reached in the new cycle. If anything of the ad offer still answered the tap, the
  // dialog would open.
  Tap("Days/Day2");
  EXPECT_THAT(Claims(), IsEmpty());
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonTipsPop));
}

TEST_F(TaskWindowTest, ADailyTaskClaimBringsItsPointsToTheChestBarAndAPushMovesItsRow) {
  LogInWith();
  Open();
  ShowPage(2);
  EXPECT_EQ(TextOf("Panel/Banner/Title"), "Daily Tasks");
  // Task 1 is ready to claim and so stands before the unfinished task 2.
  EXPECT_THAT(Rows(Window().TaskList->Content), ElementsAre("Log in today", "Collect patrol earnings 2 times"));
  EXPECT_TRUE(Window()._dailyRedDot->IsActiveSelf());
  TaskTopChestBase& bar = *Window().TopChestBase();
  EXPECT_EQ(bar.Type, TaskTopChestBase::kTaskPoint);
  // The full bar is the last chest's 100 points: 20 points fill 0.2, and the 40 after the claim
  // fill 0.4.
  EXPECT_FLOAT_EQ(bar.Bar->fillAmount, 0.2f);
  EXPECT_EQ(TextOf("NodeTaskPoint/TextPoint"), "20");

  Tap("Content/TaskCell/ButtonClaim");
  Refuse(RequestId::DAILY_WEEKLY_TASK);
  EXPECT_TRUE(Shows("Content/TaskCell/ButtonClaim")) << "a refusal shows no success";
  EXPECT_THAT(Claims(), ElementsAre(R"(1703 {"specId":1})"));
  Tap("Content/TaskCell/ButtonClaim");
  EXPECT_THAT(Claims(), ElementsAre(R"(1703 {"specId":1})"));
  // The reply marks task 1 claimed and raises the points by its 20 to 40. That reaches chest 1 at
  // 25 but not chest 2 at 50.
  Answer(RequestId::DAILY_WEEKLY_TASK, {{"quest", Quest(1, 2, 3)}, {"accumulate", Accumulate(1, 40, {0, 0, 0, 0})}});
  EXPECT_THAT(Rows(Window().TaskList->Content), ElementsAre("Collect patrol earnings 2 times", "Log in today"));
  EXPECT_TRUE(Shows("Content/TaskCell/ButtonClaimed"));
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("Task:1"));
  EXPECT_FLOAT_EQ(bar.Bar->fillAmount, 0.4f);
  EXPECT_TRUE(bar.chest[0]->StatusClaim->IsActiveSelf());
  EXPECT_TRUE(bar.chest[1]->StatusNormal->IsActiveSelf());
  EXPECT_TRUE(Window()._dailyRedDot->IsActiveSelf()) << "chest 1 is ready";

  // Progress alone moves the row to the end too.
  Push(ResponseId::DAILYWEEKLYTASK, {{"quest", {Quest(2, 0, 1)}}});
  // The pushed task lands below one that is already claimed, an order that a plain sort with
  // claimed tasks last would not give.
  EXPECT_THAT(Rows(Window().TaskList->Content), ElementsAre("Log in today", "Collect patrol earnings 2 times"));
  EXPECT_EQ(TextOf("TaskCell/TextProgress#2"), "1/2");
}

TEST_F(TaskWindowTest, AChestIsClaimedAndThenClaimedAgainForAnAd) {
  StartServices();
  // The patch changes only the daily points. 30 is enough for chest 1 at 25 and no other, and the
  // tasks stay as they were.
  LogInWith({{"advertisements", {{{"type", 102}, {"key", 1}, {"frequency", 1}}}},
             {"residentQuest", {{"1", {{"accumulate", Accumulate(1, 30, {0, 0, 0, 0})}}}}}});
  Open();
  ShowPage(2);
  TaskTopChestBase& bar = *Window().TopChestBase();
  Tap("Chests/Chest1/StatusClaim");
  Tap("Chests/Chest1/StatusClaim");
  EXPECT_THAT(Claims(), ElementsAre(R"(1704 {"specId":1})")) << "a second tap waits for the first one's reply";
  Refuse(RequestId::DAILY_WEEKLY_CHEST);
  EXPECT_TRUE(bar.chest[0]->StatusClaim->IsActiveSelf());
  // The refusal has released the chest, so this tap sends a new request, which the reply below
  // answers.
  Tap("Chests/Chest1/StatusClaim");
  const int64_t gold = User().GoldCoins();
  Answer(RequestId::DAILY_WEEKLY_CHEST, {{"accumulate", Accumulate(1, 30, {1, 0, 0, 0})}, {"reward", Gold(1000)}});
  RunFrames(3);
  EXPECT_EQ(User().GoldCoins(), gold + 1000);
  EXPECT_TRUE(bar.chest[0]->_statusAdClaim->IsActiveSelf()) << "its second reward is still to be had";
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunFrames(3);

  // The repeated chest claim is still on record; dropping it leaves only the ad's request to
  // compare.
  TakeRequests();
  Tap("Chests/Chest1/StatusAdClaim");
  WatchAd();
  EXPECT_THAT(Claims(), ElementsAre(R"(819 {"type":102,"specId":1})"));
  Answer(RequestId::FREE_GIFT,
         {{"advertisement", {{"type", 102}, {"key", 1}, {"frequency", 0}}}, {"reward", Gold(1000)}});
  RunFrames(3);
  EXPECT_EQ(User().GoldCoins(), gold + 2000);
  // The chest has gone through three looks: ready, open to a second claim while the frequency is
  // 1, and claimed once it is 0.
  EXPECT_TRUE(bar.chest[0]->StatusClaimed->IsActiveSelf());
}

// One bar serves the sign-in, daily and weekly pages. A change to another page's chests must reach
// the model and the tab dots without painting over the page on show.
TEST_F(TaskWindowTest, EachChestBarRepaintsOnlyOnItsOwnPage) {
  LogInWith();
  Open();
  ShowPage(3);
  TaskTopChestBase& bar = *Window().TopChestBase();
  EXPECT_EQ(TextOf("Panel/Banner/Title"), "Weekly Tasks");
  EXPECT_EQ(TextOf("NodeTaskPoint/TextPoint"), "0");
  // Monday 00:00 is five days and a few hours away.
  EXPECT_EQ(TextOf("Panel/Countdown"), "New challenge in 5d 01h");
  // Type 1 is the daily period. Its 100 points reach all four daily chests, so a bar that painted
  // them here would show chest 4 as ready on the weekly page.
  TaskController::Instance().UpdateDailyWeeklyChest({.type = 1, .progress = 100, .received = {}});
  TaskController::Instance().UpdateSignChest(8);
  EXPECT_EQ(TextOf("NodeTaskPoint/TextPoint"), "0");
  EXPECT_TRUE(bar.chest[3]->StatusNormal->IsActiveSelf());
  EXPECT_TRUE(Window()._dailyRedDot->IsActiveSelf()) << "but the daily tab's dot follows";
  ShowPage(2);
  // Switching to the page reads the model again, so the change made while it was away appears now.
  EXPECT_EQ(TextOf("NodeTaskPoint/TextPoint"), "100");
  EXPECT_FLOAT_EQ(bar.Bar->fillAmount, 1);
  ShowPage(1);
  EXPECT_EQ(bar.Type, TaskTopChestBase::kSignIn);
  EXPECT_EQ(TextOf("NodeTotalDay/TextTotalDay"), "3");
  EXPECT_FALSE(Shows("Panel/Countdown") && TextOf("Panel/Countdown").empty());
}

TEST_F(TaskWindowTest, AchievementsListReadyOnesFirstSkipALockedOneAndClaimInPlace) {
  LogInWith();
  Open();
  ShowPage(4);
  EXPECT_FALSE(Shows("Panel/Countdown"));
  // The talents' chain needs a feature that is still locked: that row alone stays out.
  EXPECT_THAT(Rows(Achievements()), ElementsAre("Clear chapter 2", "Open 5 store chests in all"));
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("Achievement:1"));
  EXPECT_TRUE(Shows("TabAchieve/Dot"));

  // The request names the chain by its type, not the achievement, and the reply brings the chain's
  // next one. 10102 then takes the place of 10101 in the model and in the row, at 2 of 3 and not
  // ready, so the dots go out.
  Tap("AchievementCell/ButtonClaim");
  EXPECT_THAT(Claims(), ElementsAre(R"(1705 {"typeId":1})"));
  Refuse(RequestId::Achievement_Reward);
  EXPECT_TRUE(Shows("AchievementCell/ButtonClaim"));
  Tap("AchievementCell/ButtonClaim");
  const int64_t diamonds = User().Diamond();
  Answer(RequestId::Achievement_Reward, {{"achieve", {{"id", 10102}, {"progress", 2}, {"status", 0}}},
                                         {"reward", {{"resource", {{"2", 50}}}, {"items", Json::array()}}}});
  RunFrames(3);
  EXPECT_EQ(User().Diamond(), diamonds + 50);
  EXPECT_THAT(Rows(Achievements()), ElementsAre("Clear chapter 3", "Open 5 store chests in all"));
  EXPECT_EQ(TextOf("AchievementCell/TextProgress#1"), "2/3");
  const TaskController& model = TaskController::Instance();
  ASSERT_TRUE(model.Achieves.contains(10102));
  EXPECT_FALSE(model.Achieves.contains(10101));
  EXPECT_EQ(model.AchievementsToClaim(), 0);
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("Achievement:1"));
  EXPECT_FALSE(Shows("TabAchieve/Dot"));
  UIManager::Instance().CloseUI(UIDataInfo::CommonRewardPop);
  RunFrames(3);

  // A push lists them again, once each.
  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 10401}, {"progress", 5}, {"status", 1}});
  RunFrames();
  // The store chests are ready now and move ahead of the chapters. A list that only added rows on
  // a push would show both twice.
  EXPECT_THAT(Rows(Achievements()), ElementsAre("Open 5 store chests in all", "Clear chapter 3"));
}

// Two claims are under way when the window closes, and both replies must still count: 2000 and 300
// gold, day 2 marked and 10102 stored. Handling a reply must therefore not depend on the window's
// objects.
TEST_F(TaskWindowTest, ClosingTheWindowBeforeTheRepliesLosesNothing) {
  LogInWith();
  Open();
  Tap("Days/Day2");
  ShowPage(4);
  Tap("AchievementCell/ButtonClaim");
  UIManager::Instance().CloseUI(UIDataInfo::TaskMainPop);
  RunFrames(3);
  const int64_t gold = User().GoldCoins();
  Answer(RequestId::SEVEN_DAYS_SIGN, {{"signIn", SignIn(3, {1, 1, 0, 0, 0, 0, 0})}, {"reward", Gold(2000)}});
  Answer(RequestId::Achievement_Reward,
         {{"achieve", {{"id", 10102}, {"progress", 2}, {"status", 0}}}, {"reward", Gold(300)}});
  RunFrames(3);
  EXPECT_EQ(User().GoldCoins(), gold + 2300);
  EXPECT_EQ(TaskController::Instance().SignIn().periodReceivedReward[1], 1);
  EXPECT_TRUE(TaskController::Instance().Achieves.contains(10102));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TaskWindowTest, GoLeadsWhereTheTaskSays) {
  // The patched list replaces the weekly quests, so quest 7 is repeated to keep the first row.
  // Quest 10 then becomes the second, whose button the tap picks with "#2".
  LogInWith({{"residentQuest", {{"2", {{"quest", {Quest(7, 0, 4), Quest(10, 0, 1)}}}}}}});
  UserModels::Load();
  // The button leads to a page of the lobby, so the lobby has to exist under the task window
  // before the tap.
  Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
  RunFrames(2);
  Open();
  ShowPage(3);
  Tap("TaskCell/ButtonGo#2");  // Merge equipment.
  RunFrames(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::TaskMainPop));
  EXPECT_TRUE(Shows("MainUI/EquipPage"));
}

TEST_F(TaskWindowTest, TheCountdownGoesOnAfterTheLobbyWasHiddenForABattle) {
  Open();
  // From 22:13:20 to midnight is 1 h 46 min 40 s, shown without the seconds.
  EXPECT_EQ(TextOf("Panel/Countdown"), "New day in 01h 46m");
  const Ref<GameObject> window = Window().Object();
  // The window is hidden for a frame and shown again without being reopened, so the countdown has
  // to take up its work again by itself.
  window->SetActive(false);
  RunFrames();
  window->SetActive(true);
  // The shift is in milliseconds and makes one hour, which leaves about 46 minutes. The wait of
  // just over a second gives the text time to update.
  Clock::Shift(3600 * 1000);
  RunSeconds(1.1f);
  EXPECT_THAT(TextOf("Panel/Countdown"), HasSubstr("New day in 46m"));
}

// The fill stays between 0 and 1: 30 of 22 gives 1 and -3 of 10 gives 0. A target of 0 must give
// 0, where a plain float division would give infinity. The expected 13.0f / 22 is written as a
// float because integer division would make it 0.
TEST(TaskFillTest, ABarFillsByItsShareAtMostWholeAndNothingOfATargetOfNone) {
  const struct {
    int done;
    int target;
    float fill;
  } cases[] = {{13, 22, 13.0f / 22}, {30, 22, 1}, {0, 22, 0}, {5, 0, 0}, {-3, 10, 0}};
  for (const auto& one : cases) {
    EXPECT_FLOAT_EQ(TaskFill(one.done, one.target), one.fill) << one.done << " of " << one.target;
  }
}

}  // namespace
}  // namespace velmarsk
