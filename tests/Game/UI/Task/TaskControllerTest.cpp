/*
 * Feeds TaskController a small set of tables plus logins, pushes and replies from a scripted
 * server, then reads back its lists, counters and red dots. The fixture subscribes to the
 * controller's events and notes them in order, so tests can check what was emitted as well as the
 * resulting state. A claim takes two steps: a call on the controller sends a request, and Answer
 * delivers the reply that may change something. The controller is reached through one shared
 * instance, so a new login has to replace the old state, not add to it.
 */
#include <limits>

#include "Core/Event/EventCenter.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/MainUI/MainUIBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/TaskController.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;
using ::testing::SizeIs;

/// Sign-in chests 8 and 9 at 3 and 7 sign-ins; daily tasks 1 and 2 and weekly task 3; daily point chests 1 and 2 at 20
/// and 40 points and weekly chest 5 at 100.
class TaskControllerTest : public GameServerTest {
 protected:
  TaskControllerTest() {
    // Condition is the number of sign-ins a chest needs. The row of type 1 is no chest and must
    // stay out of SignChests.
    AddTable("tbtasksign", "Id\tType\tCondition\tReward\n1\t1\t0\t1\n8\t2\t3\t3001\n9\t2\t7\t3002");
    // Para1 becomes a task's TotalNum and Point its RewardNum: task 1 comes out with 5 and 10.
    AddTable("tbtaskrecurring", "Id\tName\tPara1\tPoint\n1\ttask_1\t5\t10\n2\ttask_2\t1\t20\n3\ttask_3\t3\t30");
    // Type 1 puts a chest in the daily list and type 2 in the weekly one. Row 3 with type 9 must
    // land in neither, which shows in the length of the state strings: two digits daily, one
    // weekly.
    AddTable("tbtaskrecurringchest",
             "Id\tType\tPoint\tReward\n1\t1\t20\t4001\n2\t1\t40\t4002\n3\t9\t0\t0\n5\t2\t100\t4005");
    // The player's constants and those that the main screen reads.
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n801\t60\n1010\t1|200,1|400,1|650,1|1000,1|1500");
    Connect();
    // The listeners start after Connect, so nothing emitted while connecting is recorded.
    for (const std::string_view id : {EventId::SIGN_CHEST, EventId::DAILY_CHEST, EventId::WEEKLY_CHEST,
                                      EventId::ACHIEVEMENT_CHANGE, EventId::DAILY_WEEKLY_TASK_MAINUI_RED_DOT}) {
      EventCenter::Instance().On(id, {this, [this, id] { heard.emplace_back(id); }});
    }
    // This event carries the changed task. Noting its id shows which quests of a push were
    // applied, and in what order.
    EventCenter::Instance().On<TaskCellData>(
        EventId::DAILY_WEEKLY_TASK,
        {this, [this](const TaskCellData& task) { heard.push_back(fmt::format("task {}", task.Id)); }});
  }

  static TaskController& Tasks() { return TaskController::Instance(); }

  /// Sign-in chest 8 reached, daily chest 1 claimed and 2 reached, task 2 and weekly task 3 done.
  static void LogIn(int dailyPoints = 40) {
    // A progress of 3 reaches chest 8 but not 9, which needs 7. With 40 points both daily chests
    // are reached and the single claim covers chest 1. Quest 2 comes before quest 1 here, yet
    // DailyTasks has to start with task 1.
    Tasks().Init({{"totalRewardProgress", 3}, {"totalReceivedReward", {0, 0}}},
                 {{"1",
                   {{"accumulate", {{"type", 1}, {"progress", dailyPoints}, {"received", {1}}}},
                    {"quest", {{{"id", 2}, {"status", 1}, {"progress", 1}}, {{"id", 1}, {"progress", 2}}}}}},
                  {"2", {{"accumulate", {{"type", 2}}}, {"quest", {{{"id", 3}, {"status", 1}}}}}}},
                 {Json{{"type", 1}, {"id", 101}, {"status", 1}}, Json{{"type", 2}, {"id", 201}, {"status", 2}}});
  }

  // One digit for each chest, in list order: 0 is out of reach, 1 is ready to claim, 2 is claimed.
  // "21" means the first is claimed and the second waits.
  static std::string States(const std::vector<ChestData>& chests) {
    std::string states;
    for (const ChestData& chest : chests) {
      states += std::to_string(static_cast<int>(chest.State));
    }
    return states;
  }

  // Empties the record while returning it, so the next call reports only what came since.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

// The second login must give the same lists and counters. An Init that added to the old state
// would read "1010" for the sign-in chests. The events do add up, because TakeHeard runs only
// after the loop: one dot event per login.
TEST_F(TaskControllerTest, ALoginBuildsTheChestsTasksAndCountersAndASecondOneStartsOver) {
  for (int login = 0; login < 2; ++login) {
    LogIn();
    EXPECT_EQ(States(Tasks().SignChests), "10");
    EXPECT_EQ(States(Tasks().DailyChests), "21");
    EXPECT_EQ(States(Tasks().WeeklyChests), "0");
    EXPECT_EQ(std::tuple(Tasks().SignChestRedDot, Tasks().DailyChestRedDot, Tasks().WeeklyChestRedDot),
              std::tuple(1, 1, 0));
    EXPECT_EQ(std::tuple(Tasks().DailyTaskRedDot, Tasks().WeeklyTaskRedDot, Tasks().AchieveRedDot),
              std::tuple(1, 1, 1));
  }
  EXPECT_EQ(Tasks().SignChests[0].RewardId, 3001);
  EXPECT_EQ(Tasks().DailyChests[1].Condition, 40);
  const TaskCellData& first = Tasks().DailyTasks[0];
  EXPECT_EQ(std::tuple(first.Id, first.RewardNum, first.TaskDesc, first.CompletedNum, first.TotalNum),
            std::tuple(1, 10, "task_1", 2, 5));
  EXPECT_EQ(Tasks().WeeklyTasks[0].Id, 3);
  EXPECT_THAT(TakeHeard(), ElementsAre("DAILY_WEEKLY_TASK_MAINUI_RED_DOT", "DAILY_WEEKLY_TASK_MAINUI_RED_DOT"));
}

// A login with an unusable part is refused whole. Where a refused login has a readable sign-in
// part it says 7, so applying it in part would turn the sign-in chests to "11"; applying its empty
// periods would clear DailyTasks.
TEST_F(TaskControllerTest, ALoginWithoutItsPartsKeepsTheLastOneAndABadRecordCostsOnlyItself) {
  LogIn();
  const Json signIn = {{"totalRewardProgress", 7}};
  const Json periods = {{"1", Json::object()}, {"2", Json::object()}};
  const struct {
    Json signIn;
    Json residentQuest;
    Json achieves;
    bool isLogged;
  } kept[] = {
      // Missing parts are only a warning: a login may bring no tasks.
      {nullptr, periods, Json::array(), false},
      {signIn, nullptr, Json::array(), false},
      {signIn, periods, nullptr, false},
      {"seven", periods, Json::array(), true},
      {signIn, {{"1", Json::object()}}, Json::array(), true},  // The weekly tasks are missing.
      {signIn, {{"1", {{"accumulate", "none"}}}, {"2", Json::object()}}, Json::array(), true},
      {signIn, periods, {{"id", 101}}, true},
  };
  for (const auto& login : kept) {
    Tasks().Init(login.signIn, login.residentQuest, login.achieves);
    EXPECT_THAT(TakeErrors(), SizeIs(login.isLogged ? 1 : 0)) << login.residentQuest;
    EXPECT_EQ(States(Tasks().SignChests), "10");
    EXPECT_EQ(Tasks().DailyTasks.size(), 2);
    EXPECT_EQ(Tasks().AchieveRedDot, 1);
  }

  // Unknown, repeated and unreadable quests and achievements are skipped one by one.
  Tasks().Init(
      signIn,
      {{"1", {{"quest", {{{"id", 2}, {"status", 1}}, {{"id", 9}}, {{"id", 2}}, {{"id", "two"}}}}}},
       {"2", {{"quest", {{{"id", 3}, {"status", 1}}}}}}},
      {Json{{"id", 101}, {"status", 1}}, Json{{"id", 101}, {"status", 0}}, Json{{"id", 102}, {"status", "?"}}});
  // Three quests fail (9 has no table row, 2 is repeated, "two" is no number) and two achievements
  // (101 is repeated, the status of 102 is no number). The first record of an id wins, so task 2
  // and achievement 101 still count as ready.
  EXPECT_THAT(TakeErrors(), SizeIs(5));
  ASSERT_EQ(Tasks().DailyTasks.size(), 1);
  EXPECT_EQ(Tasks().DailyTasks[0].Id, 2);
  EXPECT_EQ(std::tuple(Tasks().DailyTaskRedDot, Tasks().WeeklyTaskRedDot, Tasks().AchieveRedDot), std::tuple(1, 1, 1));
  EXPECT_EQ(States(Tasks().SignChests), "11");
  EXPECT_EQ(States(Tasks().DailyChests), "00");  // The chests' claims read 0 where the list is short.
}

// Days of finished cycles don't count as reached: here 9 sign-ins less 7 leave days 1 and 2, and 7
// less 7 leave none, although the whole list is unclaimed.
TEST_F(TaskControllerTest, TheSignInDotWantsAReachedDayOfThisCycleUnclaimed) {
  const struct {
    int signIns;
    int cycles;
    std::vector<int> claimed;
    bool isShown;
  } cases[] = {
      {9, 1, {1, 0, 0, 0, 0, 0, 0}, true},   // Days 1 and 2 of the second cycle are reached.
      {9, 1, {1, 1, 0, 0, 0, 0, 0}, false},  // Day 3 is not.
      {7, 1, {0, 0, 0, 0, 0, 0, 0}, false},  // The second cycle has not begun.
      {7, 0, {1, 1, 1, 1, 1, 1, 0}, true},
      {2, 0, {1, 1, 0, 0, 0, 0, 0}, false},
      {3, 0, {1, 1}, true},  // A day that the list does not reach is unclaimed.
  };
  for (const auto& sign : cases) {
    Tasks().SetSignIn(
        {.periodSignInNum = sign.signIns, .periodReceivedReward = sign.claimed, .periodRewardLoopNum = sign.cycles});
    EXPECT_EQ(Tasks().SignInRedDot, sign.isShown) << sign.signIns << " " << sign.cycles;
  }
}

// The sign-in record also carries the total for the chests. Raising it from 3 to 7 makes chest 9
// ready beside chest 8, so the counter goes from 1 to 2.
TEST_F(TaskControllerTest, AClaimedDayThatReachesASignInChestMakesItReady) {
  LogIn();
  TakeHeard();
  Tasks().SetSignIn({.periodSignInNum = 7,
                     .periodReceivedReward = {1, 1, 1, 1, 1, 1, 1},
                     .totalRewardProgress = 7,
                     .totalReceivedReward = {0, 0}});
  EXPECT_EQ(States(Tasks().SignChests), "11");
  EXPECT_EQ(Tasks().SignChestRedDot, 2);
  EXPECT_THAT(TakeHeard(), ::testing::Contains("SIGN_CHEST"));
}

// Quests are applied in the order sent, and the first id without a task ends the run: 3 and 1 are
// taken, 7 stops it, and 2 behind it keeps its old status. The dot event still follows, once for
// the whole push.
TEST_F(TaskControllerTest, AQuestPushAppliesItsQuestsUntilOneIsNotWhereItsIdSays) {
  LogIn();
  TakeHeard();
  Push(ResponseId::DAILYWEEKLYTASK, {{"quest",
                                      {{{"id", 3}, {"status", 2}, {"progress", 3}},
                                       {{"id", 1}, {"status", 1}, {"progress", 5}},
                                       {{"id", 7}, {"status", 1}},
                                       {{"id", 2}, {"status", 2}}}}});
  EXPECT_THAT(TakeHeard(), ElementsAre("task 3", "task 1", "DAILY_WEEKLY_TASK_MAINUI_RED_DOT"));
  EXPECT_EQ(std::tuple(Tasks().DailyTaskRedDot, Tasks().WeeklyTaskRedDot), std::tuple(2, 0));
  EXPECT_EQ(Tasks().DailyTasks[0].CompletedNum, 5);
  EXPECT_EQ(Tasks().DailyTasks[1].TaskState, TaskState::UNCLAIMED);

  // Ids at the ends of the range stand nowhere either.
  for (const int id : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    // An offset worked out from such an id could overflow an int, so the lookup has to cope with
    // both ends.
    Push(ResponseId::DAILYWEEKLYTASK, {{"quest", {{{"id", id}, {"status", 1}}}}});
    EXPECT_THAT(TakeHeard(), ElementsAre("DAILY_WEEKLY_TASK_MAINUI_RED_DOT")) << id;
  }
}

TEST_F(TaskControllerTest, ANewDayThatResetsClaimedTasksLeavesTheCountersAtWhatIsReady) {
  LogIn();
  // Task 1 goes from unfinished straight to claimed and was never counted. Only task 2 may lower
  // the counter; taking one off for both would give -1, and the task made ready below would then
  // bring it to 0.
  Push(ResponseId::DAILYWEEKLYTASK, {{"quest", {{{"id", 1}, {"status", 2}}, {{"id", 2}, {"status", 2}}}}});
  EXPECT_EQ(Tasks().DailyTaskRedDot, 0);
  // The day rolls over: both come back unfinished, and one of them is done again at once.
  Push(ResponseId::DAILYWEEKLYTASK, {{"quest", {{{"id", 1}, {"status", 0}}, {{"id", 2}, {"status", 1}}}}});
  EXPECT_EQ(Tasks().DailyTaskRedDot, 1);
}

TEST_F(TaskControllerTest, TheLobbysTaskDotStillShowsWhenANewDayMakesATaskReadyAgain) {
  // Both tasks arrive claimed, so the dot starts hidden. The weekly period is present but empty,
  // since Init refuses a login without it.
  Tasks().Init({{"totalRewardProgress", 0}},
               {{"1", {{"quest", {{{"id", 1}, {"status", 2}}, {{"id", 2}, {"status", 2}}}}}}, {"2", Json::object()}},
               Json::array());
  const Ref<GameObject> screen =
      Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
  RunFrames(2);
  const Ref<GameObject> dot = screen->GetComponent<MainUIBase>()->_dailyTaskRedDot;
  EXPECT_FALSE(dot->IsActiveSelf());

  // The day rolls over: one task comes back unfinished and the other is done again at once.
  Push(ResponseId::DAILYWEEKLYTASK, {{"quest", {{{"id", 1}, {"status", 0}}, {{"id", 2}, {"status", 1}}}}});
  EXPECT_TRUE(dot->IsActiveSelf());
}

TEST_F(TaskControllerTest, ATaskClaimTakesTheQuestAndThePointsThatMayReachSeveralChests) {
  // At 10 points chest 1 is claimed and chest 2 is out of reach.
  LogIn(10);
  TakeHeard();
  Tasks().GetDailyWeeklyReward(2);
  // An empty answer changes nothing and leaves the task claimable: the same request goes out a
  // second time.
  Answer(RequestId::DAILY_WEEKLY_TASK, nullptr);
  EXPECT_THAT(TakeHeard(), IsEmpty());

  Tasks().GetDailyWeeklyReward(2);
  // A claim's reply holds one quest object where a push holds a list. Its status is taken as it
  // stands: it says 1, so the task still counts as ready. The 45 points pass both 20 and 40, and
  // the empty claim list replaces the old one, so chest 1 goes from 2 back to 1.
  Answer(RequestId::DAILY_WEEKLY_TASK, {{"quest", {{"id", 2}, {"status", 1}, {"progress", 3}}},
                                        {"accumulate", {{"type", 1}, {"progress", 45}, {"received", Json::array()}}}});
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1703 {"specId":2})", R"(1703 {"specId":2})"));
  EXPECT_THAT(TakeHeard(), ElementsAre("task 2", "DAILY_WEEKLY_TASK_MAINUI_RED_DOT", "DAILY_CHEST",
                                       "DAILY_WEEKLY_TASK_MAINUI_RED_DOT"));
  EXPECT_EQ(Tasks().DailyTaskRedDot, 1);
  EXPECT_EQ(States(Tasks().DailyChests), "11");
  EXPECT_EQ(Tasks().DailyChestRedDot, 2);
  EXPECT_EQ(Tasks().DailyTaskData.accumulate.progress, 45);
}

TEST_F(TaskControllerTest, AChestClaimMarksTheChestAndPaysItsReward) {
  LogIn();
  TakeHeard();
  // Sign-in chests use the same request as sign-in days; the specId, a row of tbtasksign, tells
  // them apart.
  Tasks().GetSignChestReward(8);
  Answer(RequestId::SEVEN_DAYS_SIGN, {{"signIn", {{"totalRewardProgress", 3}, {"totalReceivedReward", {1, 0}}}},
                                      {"reward", {{"resource", {{"1", 50}}}, {"items", Json::array()}}}});
  Tasks().GetDailyWeeklyChest(2);
  Answer(RequestId::DAILY_WEEKLY_CHEST, {{"accumulate", {{"type", 1}, {"progress", 40}, {"received", {1, 1}}}},
                                         {"reward", {{"resource", {{"1", 25}}}, {"items", Json::array()}}}});

  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1702 {"specId":8})", R"(1704 {"specId":2})"));
  EXPECT_EQ(States(Tasks().SignChests), "20");
  EXPECT_EQ(States(Tasks().DailyChests), "22");
  EXPECT_EQ(std::tuple(Tasks().SignChestRedDot, Tasks().DailyChestRedDot), std::tuple(0, 0));
  // Resource 1 is gold: 50 and 25 on top of the 100 the player had.
  EXPECT_EQ(User().GoldCoins(), 175);
  EXPECT_THAT(TakeHeard(), ElementsAre("SIGN_CHEST", "DAILY_WEEKLY_TASK_MAINUI_RED_DOT", "DAILY_CHEST",
                                       "DAILY_WEEKLY_TASK_MAINUI_RED_DOT"));
}

TEST_F(TaskControllerTest, ASecondRewardIsOnOfferUntilTheServerSaysItIsTaken) {
  User().Advertisements = {{.type = 102, .key = 2, .frequency = 1}};
  EXPECT_TRUE(TaskController::IsCanGetFreeGift(102, 2));
  EXPECT_FALSE(TaskController::IsCanGetFreeGift(101, 2));

  // The two replies split the reward from the advertisement record. The first pays but brings no
  // record, so the offer stands; the second brings frequency 0 and ends it.
  Tasks().GetFreeGift(102, 2);
  Answer(RequestId::FREE_GIFT, {{"reward", {{"resource", {{"2", 5}}}, {"items", Json::array()}}}});
  EXPECT_TRUE(TaskController::IsCanGetFreeGift(102, 2));
  EXPECT_EQ(User().Diamond(), 5);

  Tasks().GetFreeGift(102, 2);
  Answer(RequestId::FREE_GIFT, {{"advertisement", {{"type", 102}, {"key", 2}, {"frequency", 0}}}});
  EXPECT_FALSE(TaskController::IsCanGetFreeGift(102, 2));
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(819 {"type":102,"specId":2})", R"(819 {"type":102,"specId":2})"));
  EXPECT_THAT(TakeHeard(), ElementsAre("DAILY_CHEST"));
}

TEST_F(TaskControllerTest, AnAchievementPushUpdatesOnlyAnAchievementThePlayerHas) {
  LogIn();
  TakeHeard();
  // Neither 999, which the player doesn't have, nor an id that is no number may emit anything or
  // switch the red dot key on.
  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 999}, {"status", 1}});
  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", "x"}});
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("Achievement"));

  Push(ResponseId::ACHIEVEMENT_REWARD, {{"id", 201}, {"progress", 8}, {"status", 1}});
  EXPECT_THAT(TakeHeard(), ElementsAre("ACHIEVEMENT_CHANGE"));
  EXPECT_EQ(Tasks().Achieves[201].progress, 8);
  EXPECT_EQ(Tasks().Achieves[201].status, 1);
  EXPECT_EQ(Tasks().AchieveRedDot, 1);
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("Achievement"));
  EXPECT_TRUE(RedDotManager::Instance().GetKeyState("DailyTask"));
}

}  // namespace
}  // namespace velmarsk
