/*
 * Feeds server replies and pushes to the activity controller and checks the state it keeps, the
 * events it raises and the red dots it sets. A list reply replaces the known activities, while the
 * seven-day challenge's tasks, day and chest data are kept apart and outlive a list without it.
 * Pushes then change single targets. Tests clear the recorded events before the step they are
 * about, so each check covers that step alone.
 */
#include "Core/Event/EventCenter.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;
using ::testing::SizeIs;
using UI::Activity::TaskData;

// Records the events raised by the controller in the order they arrive, so tests can check which
// were sent and in what sequence.
class ActivityDataControllerTest : public GameServerTest {
 protected:
  ActivityDataControllerTest() {
    Connect();
    for (const std::string_view id :
         {EventId::ACTIVITY_UPDATE, EventId::ACTIVITY_INFO_UPDATE, EventId::GET_ACTIVITY_SIGN_REWARD}) {
      EventCenter::Instance().On(id, {this, [this, id] { heard.emplace_back(id); }});
    }
    // This event carries the target's id, which is recorded too, so a test can tell which target
    // was announced.
    EventCenter::Instance().On<int>(EventId::ATARGET_CHANGE,
                                    {this, [this](int id) { heard.push_back(fmt::format("target {}", id)); }});
  }

  static ActivityDataController& Activities() { return ActivityDataController::Instance(); }

  static Json SignIn() {
    return {
        {"id", 1001}, {"type", 1}, {"atarget", {{{"id", 1}, {"target", 1}, {"state", 2}}, {{"id", 2}, {"state", 0}}}}};
  }

  /// Day 3 of the challenge, with a task on day 1, two on day 2 and the only claimable one as the second of day 2.
  static Json SevenDay(const Json& id = "1002") {
    // The id, endTime and target2 are texts here while other numbers are plain, so reading must
    // accept both forms.
    return {{"id", id},
            {"type", 2},
            {"endTime", "1800000000"},
            {"today", 3},
            {"para3", "10|3001,20|3002,30|3003"},
            {"extra", {{"asr", 15}, {"asrr", {{"1", 2}}}}},
            {"atarget",
             {{{"id", 11},
               {"showDay", 1},
               {"target", 4},
               {"num", 3},
               {"desc", "task_desc"},
               {"bpPoint", 5},
               {"rewardId", 3001},
               {"target1", 4},
               {"target2", "2"},
               {"guide", 7}},
              {{"id", 21}, {"showDay", 2}, {"target", 1}},
              {{"id", 22}, {"showDay", 2}, {"target", 2}, {"num", 2}, {"state", 1}}}}};
  }

  void AnswerList(const std::vector<Json>& activities) {
    // OnInit sends the request that the next line answers, so calling this again delivers a
    // further list to the same controller.
    Activities().OnInit();
    Answer(RequestId::ACTIVITY_DATA, {{"alist", activities}});
  }

  // One digit per day with day 1 on the left: 0101 means that days 2 and 4 have a dot.
  static std::string DayDots() {
    std::string dots;
    for (int day = 1; day <= 4; ++day) {
      dots += RedDotManager::Instance().GetKeyState(fmt::format("SevenDayChallengeDay{}", day)) ? '1' : '0';
    }
    return dots;
  }

  // Empties the record as it returns it, so the next check sees just what was raised since.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(ActivityDataControllerTest, AListWithTheChallengeFillsItsTasksByDayAndItsDots) {
  RedDotManager::Instance().MarkRedDot("SevenDayChallengeDay4", true);  // After the challenge's day: left alone.
  AnswerList({SignIn(), SevenDay(1002)});
  EXPECT_THAT(TakeRequests(), ElementsAre("841 {}"));
  // The challenge's data is announced before the list as a whole.
  EXPECT_THAT(TakeHeard(), ElementsAre("ACTIVITY_INFO_UPDATE", "ACTIVITY_UPDATE"));
  EXPECT_EQ(Activities().ActivityData.size(), 2);

  const auto& days = *Activities().ActivityTask;
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(days.Find(1)->size(), 1);
  ASSERT_EQ(days.Find(2)->size(), 2);
  EXPECT_EQ(days.Find(2)->at(1).ID, 22);
  const TaskData& first = days.Find(1)->front();
  // Progress is num over target: 3 / 4 = 0.75.
  EXPECT_EQ(std::tuple(first.Title, first.Point, first.Progress, first.Target, first.RewardId),
            std::tuple("task_desc", 5, 0.75f, 4, 3001));
  // The first task has no state in the JSON, which counts as unfinished.
  EXPECT_EQ(std::tuple(first.Target1, first.Target2, first.Guide, first.State),
            std::tuple(4, 2, 7, TaskState::UNFINISH));
  EXPECT_EQ(Activities().EndTime, 1'800'000'000);
  EXPECT_EQ(std::tuple(Activities().Day, Activities().ChestPoint, Activities().ChestInfo),
            std::tuple(3, 15, "10|3001,20|3002,30|3003"));
  EXPECT_TRUE(Activities().ChestGetInfo.contains("1"));
  // Day 2 has its dot from claimable task 22 and day 4 keeps the one set above. Days 1 and 3 have
  // nothing to claim.
  EXPECT_EQ(DayDots(), "0101");
}

TEST_F(ActivityDataControllerTest, AListWithoutTheChallengeKeepsItsLastState) {
  AnswerList({SevenDay()});
  TakeHeard();
  AnswerList({SignIn()});
  EXPECT_THAT(TakeHeard(), ElementsAre("ACTIVITY_UPDATE"));
  // The challenge is gone from the list, yet its tasks and day stay readable for a screen that
  // still shows them.
  EXPECT_FALSE(Activities().ActivityData.contains(ActivityType::ACTIVITY_SEVEN_DAY));
  EXPECT_EQ(Activities().ActivityTask->size(), 2);
  EXPECT_EQ(Activities().Day, 3);

  TakeHeard();
}

TEST_F(ActivityDataControllerTest, AListWithoutAListChangesNothingAndABadActivityOrTaskCostsOnlyItself) {
  AnswerList({SignIn(), SevenDay()});
  TakeHeard();
  Json late = SevenDay();
  late["endTime"] = "soon";
  Json secondSign = SignIn();
  // The second sign-in has no targets, so the size check below tells which of the two was kept.
  secondSign["atarget"] = Json::array();
  Json badTask = SevenDay();
  badTask["atarget"][0]["target2"] = "two";
  // The cases run in order on one controller, so each starts from what the last one left. The one
  // that empties day 1 therefore comes last.
  const struct {
    Json reply;
    std::vector<std::string> heard;
    bool hasSign;
    int tasksOfDayOne;
  } cases[] = {
      {{{"list", Json::array()}}, {}, true, 1},
      {{{"alist", {late, SignIn()}}}, {"ACTIVITY_UPDATE"}, true, 1},  // The last challenge's state stays.
      {{{"alist", {SignIn(), secondSign}}}, {"ACTIVITY_UPDATE"}, true, 1},
      {{{"alist", {badTask}}}, {"ACTIVITY_INFO_UPDATE", "ACTIVITY_UPDATE"}, false, 0},
  };
  for (const auto& test : cases) {
    Activities().OnInit();
    Answer(RequestId::ACTIVITY_DATA, test.reply);
    // One error per reply: the fault is reported once and the rest of the reply is still handled.
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << test.reply;
    EXPECT_EQ(TakeHeard(), test.heard) << test.reply;
    const TServerActivityData* sign = Activities().ActivityData.Find(ActivityType::ACTIVITY_SIGN);
    EXPECT_EQ(sign != nullptr, test.hasSign) << test.reply;
    if (sign) {
      EXPECT_EQ(sign->atarget.size(), 2);  // The first of two.
    }
    EXPECT_EQ(Activities().Day, 3);
    const auto* dayOne = Activities().ActivityTask->Find(1);
    // A day whose tasks were all dropped has no entry, so the pointer is null and counts as 0.
    EXPECT_EQ(dayOne ? dayOne->size() : 0, test.tasksOfDayOne) << test.reply;
  }
}

TEST_F(ActivityDataControllerTest, ATargetPushReachesItsActivityOnly) {
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1002}, {"tid", 21}, {"num", 1}, {"state", 1}});  // Before any list.
  // With no challenge loaded the push has nothing to change, and it must not create an empty task
  // map.
  EXPECT_FALSE(Activities().ActivityTask);

  AnswerList({SignIn(), SevenDay()});
  TakeHeard();
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1002}, {"tid", 11}, {"num", 4}, {"state", 1}});
  const TaskData& task = Activities().ActivityTask->Find(1)->front();
  // 4 of 4 makes the progress 1, and state 1 means the reward can be claimed, which also lights
  // day 1 next to day 2.
  EXPECT_EQ(std::tuple(task.Progress, task.State), std::tuple(1.0f, TaskState::UNCLAIMED));
  EXPECT_EQ(DayDots(), "1100");

  EXPECT_FALSE(Activities().IsShowAcitvitySignRedPoint());
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1001}, {"tid", 2}, {"num", "1"}, {"state", 1}});
  // Target 9 does not exist in the sign-in, and the next push names an activity that is not
  // loaded. Neither may raise an event.
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1001}, {"tid", 9}, {"state", 1}});
  Push(ResponseId::ATARGET_CHANGE, {{"aid", 1003}, {"tid", 2}, {"state", 2}});
  // The challenge's own push is missing here too: this event is for the sign-in's targets.
  EXPECT_THAT(TakeHeard(), ElementsAre("target 2"));
  EXPECT_TRUE(Activities().IsShowAcitvitySignRedPoint());
  // The num sent as text was stored as a number.
  EXPECT_EQ(Activities().ActivityData[ActivityType::ACTIVITY_SIGN].atarget[1].num, 1);
}

TEST_F(ActivityDataControllerTest, ASignInClaimShowsItsRewardAndLeavesTheTargetsToThePush) {
  AnswerList({SignIn()});
  TakeRequests();
  TakeHeard();
  Activities().GetActivitySignReward(2);
  // An empty answer grants nothing and raises no event, and the same claim can be sent again.
  Answer(RequestId::SEVEN_DAY_ACTIVITY_GET, nullptr);
  Activities().GetActivitySignReward(2);
  Answer(RequestId::SEVEN_DAY_ACTIVITY_GET, {{"reward", {{"resource", {{"1", 40}}}, {"items", Json::array()}}}});
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(842 {"aid":1001,"tid":2})", R"(842 {"aid":1001,"tid":2})"));
  EXPECT_THAT(TakeHeard(), ElementsAre("GET_ACTIVITY_SIGN_REWARD"));
  // The 40 coins of the reward are added to the 100 the user had.
  EXPECT_EQ(User().GoldCoins(), 140);
  // The claim's answer leaves the target's state alone; a later push has to change it.
  EXPECT_EQ(Activities().ActivityData[ActivityType::ACTIVITY_SIGN].atarget[1].state, 0);
  EXPECT_EQ(ActivityDataController::ConvertAidToType(1002), 2);
  // An id that belongs to no known activity gives -1.
  EXPECT_EQ(ActivityDataController::ConvertAidToType(7), -1);
}

}  // namespace
}  // namespace velmarsk
