/*
 * Plays the offline player through sign-in days, daily and weekly tasks, their chests and
 * achievements, and compares replies, pushes and the data of later logins. Tests change the save
 * or the clock first and then send a request or log in, since that is when the server takes
 * notice. Claims are sent twice in two ways: with the old sequence number, which must repeat the
 * reply, and with a new one, which must be refused.
 */
#include "StoreServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kHeartbeat = 0;
constexpr int kFreeGift = 819;
constexpr int kSignIn = 1702;
constexpr int kClaimTask = 1703;
constexpr int kClaimChest = 1704;
constexpr int kClaimAchievement = 1705;
constexpr int kTaskPush = 20604;
constexpr int kAchievementPush = 10405;

// In a sign-in claim, ids 1 to 7 are the days and the chests follow from 8, so 9 is the second
// chest. Task chests have a numbering of their own.
Json Claim(int id) {
  return {{"specId", id}};
}

// Type 101 stands for a sign-in day or chest and 102 for a task chest; the key is the id that was
// claimed before.
Json SecondReward(int type, int key) {
  return {{"type", type}, {"specId", key}};
}

// Status 0 is unfinished, 1 finished but unclaimed, and 2 claimed. Task 3 with two chapters won is
// thus Quest(3, 1, 2) until its points are taken.
Json Quest(int id, int status, int64_t progress) {
  return {{"id", id}, {"status", status}, {"progress", progress}};
}

/// The tables of tests/fixtures/task-server: seven days of sign-in and chests at 1, 3, 5 and 7 days claimed; daily
/// tasks 1 to 3 (log in, open chests, win two chapters) with chests at 20, 50, 80 and 100 points; weekly tasks 4 and 5
/// (log in three days, watch two ads); achievements for chapters cleared (2, then 5), the level (3, then 10) and two
/// pieces of equipment of quality 2 or better.
class TaskRulesTest : public StoreServerTest {
 protected:
  TaskRulesTest() : StoreServerTest("task-server") {}

  /// The ad record of a second reward, as the last login listed it.
  Json AdRecord(const Json& data, int type, int key) {
    for (const Json& record : data["advertisements"]) {
      if (record["type"] == type && record["key"] == key) {
        return record;
      }
    }
    // This becomes a null value, whose "frequency" is null too, so a missing record fails the
    // comparison with a number and does not end the test run.
    return nullptr;
  }

  // Moves the clock on by 24 hours, so the time of day stays the same and calls add up. The client
  // hears nothing of it until it sends a request or logs in.
  void NextDay() { rules.Control("clock", R"({"seconds":86400})"); }
};

TEST_F(TaskRulesTest, TheFirstLoginSignsInAndCountsTheDaysLogin) {
  const Json& sign = login["signIn"];
  EXPECT_EQ(sign["periodSignInNum"], 1);
  EXPECT_EQ(sign["totalSignInNum"], 1);
  EXPECT_EQ(sign["periodReceivedReward"], Json::array({0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sign["totalReceivedReward"], Json::array({0, 0, 0, 0}));
  const Json& daily = login["residentQuest"]["1"];
  EXPECT_EQ(daily["accumulate"], Json::parse(R"({"type":1,"progress":0,"received":[0,0,0,0]})"));
  // The login alone finishes task 1, which then waits for its claim. For weekly task 4 below, the
  // same login is one day of the three needed.
  EXPECT_EQ(daily["quest"], Json::array({Quest(1, 1, 1), Quest(2, 0, 0), Quest(3, 0, 0)}));
  EXPECT_EQ(login["residentQuest"]["2"]["quest"], Json::array({Quest(4, 0, 1), Quest(5, 0, 0)}));
  EXPECT_EQ(login["residentQuest"]["2"]["accumulate"]["type"], 2);
  EXPECT_EQ(login["achieves"], Json::parse(R"([{"type":1,"id":101,"progress":0,"status":0},
                                               {"type":2,"id":201,"progress":1,"status":0},
                                               {"type":3,"id":301,"progress":0,"status":0}])"));
  // Every day and chest offers its second reward once claimed.
  EXPECT_EQ(AdRecord(login, 101, 1)["frequency"], 1);
  // The fourth chest: seven days and then four chests make 11 the last id.
  EXPECT_EQ(AdRecord(login, 101, 11)["frequency"], 1);
  EXPECT_EQ(AdRecord(login, 102, 9)["frequency"], 1);
  EXPECT_EQ(LogInAgain()["residentQuest"], login["residentQuest"]) << "a second login the same day counts nothing";
}

TEST_F(TaskRulesTest, ASignInDayIsClaimedOnceAndDoubledOnceByAnAd) {
  ASSERT_EQ(Ask(kSignIn, Claim(1)), 0);
  EXPECT_EQ(Reply()["signIn"]["periodReceivedReward"][0], 1);
  EXPECT_EQ(Reply()["signIn"]["totalRewardProgress"], 1);
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"1":100})"));
  // A copy, because ReplyPacket gives a reference into the packets that AskAgain clears.
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first) << "the same sequence number gets the same reply";

  ExpectRefused(kSignIn, Claim(1), "claimed already");
  ExpectRefused(kSignIn, Claim(2), "day 2 is not due");
  ExpectRefused(kSignIn, Claim(0), "no day 0");
  ExpectRefused(kSignIn, Claim(9), "the second chest needs three days claimed");
  // The second reward depends on the first claim, although its record is listed from the login on.
  ExpectRefused(kFreeGift, SecondReward(101, 2), "day 2 is not claimed");

  ASSERT_EQ(Ask(kFreeGift, SecondReward(101, 1)), 0);
  EXPECT_EQ(Reply()["advertisement"]["frequency"], 0);
  EXPECT_EQ(Reply()["advertisement"]["key"], 1);
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"1":100})"));
  const Json doubled = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), doubled);
  ExpectRefused(kFreeGift, SecondReward(101, 1), "the ad reward is taken");

  ASSERT_EQ(Ask(kSignIn, Claim(8)), 0) << "the first chest needs one day claimed";
  EXPECT_EQ(Reply()["signIn"]["totalReceivedReward"], Json::array({1, 0, 0, 0}));
  // Item pushes carry the resulting count, not the gain; the bag was empty, so one piece makes 1.
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:1"));
  ExpectRefused(kSignIn, Claim(8), "the chest is claimed");

  const Json again = LogInAgain();
  EXPECT_EQ(again["signIn"]["periodReceivedReward"][0], 1);
  EXPECT_EQ(AdRecord(again, 101, 1)["frequency"], 0);
  // Chest 8 was claimed but not doubled, so its second reward is still open, unlike that of day 1
  // above.
  EXPECT_EQ(AdRecord(again, 101, 8)["frequency"], 1);
}

TEST_F(TaskRulesTest, EachDayOfTheCycleComesWithTheDaysFirstLoginAndTheEighthStartsAgain) {
  ASSERT_EQ(Ask(kSignIn, Claim(1)), 0);
  ASSERT_EQ(Ask(kFreeGift, SecondReward(101, 1)), 0);
  // Logs in on each day without claiming, so that days 2 to 6 stay open and just days 1 and 7 are
  // claimed in this cycle.
  for (int day = 2; day <= 7; ++day) {
    NextDay();
    const Json sign = LogInAgain()["signIn"];
    EXPECT_EQ(sign["periodSignInNum"], day);
    EXPECT_EQ(sign["totalSignInNum"], day);
  }
  ASSERT_EQ(Ask(kSignIn, Claim(7)), 0) << "a day missed can still be claimed in its cycle";
  NextDay();
  const Json data = LogInAgain();
  EXPECT_EQ(data["signIn"]["periodSignInNum"], 1);
  EXPECT_EQ(data["signIn"]["periodRewardLoopNum"], 0) << "else the game's red dot would take seven days off";
  EXPECT_EQ(data["signIn"]["periodReceivedReward"], Json::array({0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data["signIn"]["totalSignInNum"], 8);
  // Days 1 and 7 make 2. The cycle's own claims were cleared above, but this count and the total
  // of sign-ins carry over.
  EXPECT_EQ(data["signIn"]["totalRewardProgress"], 2) << "the chests count on";
  EXPECT_EQ(AdRecord(data, 101, 1)["frequency"], 1) << "a new cycle, a new second reward";
}

TEST_F(TaskRulesTest, ATaskGivesItsPointsOnceAndTheyOpenThePeriodsChests) {
  ExpectRefused(kClaimTask, Claim(2), "not finished");
  ExpectRefused(kClaimTask, Claim(99), "no such task");
  ExpectRefused(kClaimChest, Claim(1), "no points yet");
  ASSERT_EQ(Ask(kClaimTask, Claim(1)), 0);
  // Task 1 is worth 20 points, which is just what the first daily chest needs.
  EXPECT_EQ(Reply(), Json::parse(R"({"quest":{"id":1,"status":2,"progress":1},
                                     "accumulate":{"type":1,"progress":20,"received":[0,0,0,0]}})"));
  EXPECT_THAT(Pushes(10402), IsEmpty()) << "a task's reward is its points";
  AskAgain();
  EXPECT_EQ(Reply()["accumulate"]["progress"], 20) << "the resend adds no points";
  ExpectRefused(kClaimTask, Claim(1), "claimed already");

  ASSERT_EQ(Ask(kClaimChest, Claim(1)), 0);
  EXPECT_EQ(Reply()["accumulate"]["received"], Json::array({1, 0, 0, 0}));
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"1":100})"));
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first);
  // With 20 daily points and chest 1 claimed, each refusal has another cause: chest 2 lacks 30
  // points, and chest 6 looks at the weekly points, of which there are none.
  const std::vector<std::pair<Json, std::string>> refusals = {
      {Claim(1), "claimed already"},
      {Claim(2), "50 points are needed"},
      {Claim(6), "the weekly chest needs weekly points"},
      {Claim(5), "no such chest"},
  };
  for (const auto& [body, why] : refusals) {
    ExpectRefused(kClaimChest, body, why);
  }
  // Asked before chest 1 is doubled, so the refusal comes from the missing claim on chest 2 and
  // not from a used reward.
  ExpectRefused(kFreeGift, SecondReward(102, 2), "chest 2 is not claimed");
  ASSERT_EQ(Ask(kFreeGift, SecondReward(102, 1)), 0);
  EXPECT_EQ(Reply()["advertisement"]["type"], 102);
  EXPECT_EQ(Reply()["advertisement"]["key"], 1);
  EXPECT_EQ(Reply()["advertisement"]["frequency"], 0);
  ExpectRefused(kFreeGift, SecondReward(102, 1), "the ad reward is taken");

  const Json again = LogInAgain();
  EXPECT_EQ(again["residentQuest"]["1"]["accumulate"]["received"], Json::array({1, 0, 0, 0}));
  EXPECT_EQ(AdRecord(again, 102, 1)["frequency"], 0);
  NextDay();
  const Json tomorrow = LogInAgain();
  // Points, chests and second rewards all go back with the new day. Task 1 is finished again at
  // once, because the login that starts the day also counts for it.
  EXPECT_EQ(tomorrow["residentQuest"]["1"]["accumulate"]["progress"], 0) << "a new day's tasks";
  EXPECT_EQ(tomorrow["residentQuest"]["1"]["quest"][0], Quest(1, 1, 1));
  EXPECT_EQ(AdRecord(tomorrow, 102, 1)["frequency"], 1);
}

TEST_F(TaskRulesTest, TheWeeksTasksStartAgainOnMonday) {
  // Days to the coming Monday; the first day of the Unix clock was a Thursday.
  const int64_t toMonday = 7 - (DayOf(rules.Now()) + 3) % 7;
  // Stops on the Sunday. When the test runs on a Sunday, there is no day to go through and the
  // loop is skipped.
  for (int64_t day = 1; day < toMonday; ++day) {
    NextDay();
    // The login of the fixture was the first day, so day 1 here is the second: progress 2, status
    // 0. Day 2 reaches 3 and finishes the task, and later days stay at 3.
    EXPECT_EQ(LogInAgain()["residentQuest"]["2"]["quest"][0],
              Quest(4, day + 1 >= 3 ? 1 : 0, std::min<int64_t>(3, day + 1)));
  }
  NextDay();
  const Json monday = LogInAgain()["residentQuest"]["2"];
  // The Monday login counts as the first day of the new week, so progress is 1 and not 0.
  EXPECT_EQ(monday["quest"][0], Quest(4, 0, 1));
  EXPECT_EQ(monday["accumulate"]["progress"], 0);
}

TEST_F(TaskRulesTest, ChaptersWonInTheSaveMoveTheTasksAndArePushedAtTheNextRequest) {
  // The saved chapter is one more than the chapters won: 2 counts as one won, and 3 further down
  // as two. The daily task and the achievement both follow it.
  Save("USER_CHAPTER", 2);
  ASSERT_EQ(Ask(kHeartbeat), 0);
  // The push lists just the tasks that moved, not the whole day's list.
  EXPECT_THAT(Pushes(kTaskPush), ElementsAre(Json{{"quest", Json::array({Quest(3, 0, 1)})}}));
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 101}, {"progress", 1}, {"status", 0}}));
  ASSERT_EQ(Ask(kHeartbeat), 0);
  EXPECT_THAT(Pushes(kTaskPush), IsEmpty()) << "nothing moved";

  Save("USER_CHAPTER", 3);
  // Any request brings the pushes, not just a heartbeat; here they come along with the reply to a
  // claim for another task.
  ASSERT_EQ(Ask(kClaimTask, Claim(1)), 0);
  EXPECT_THAT(Pushes(kTaskPush), ElementsAre(Json{{"quest", Json::array({Quest(3, 1, 2)})}}));
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 101}, {"progress", 2}, {"status", 1}}));
  ASSERT_EQ(Ask(kClaimTask, Claim(3)), 0);
  // 20 points from task 1 and 50 from task 3.
  EXPECT_EQ(Reply()["accumulate"]["progress"], 70);
  ASSERT_EQ(Ask(kClaimChest, Claim(2)), 0) << "50 points reached";
}

TEST_F(TaskRulesTest, ANewDayStartsWithItsFirstRequestThoughTheGameStaysOnline) {
  ASSERT_EQ(Ask(kClaimTask, Claim(1)), 0);
  // No login follows on purpose: the heartbeat alone has to start the day, sign it in and count
  // its login.
  NextDay();
  ASSERT_EQ(Ask(kHeartbeat), 0);
  // An ASSERT, because the next line reads the first push and must not run without one.
  ASSERT_EQ(Pushes(kTaskPush).size(), 1u);
  EXPECT_THAT(Pushes(kTaskPush)[0]["quest"], Contains(Quest(1, 1, 1))) << "the day's login task, done again";
  ASSERT_EQ(Ask(kSignIn, Claim(2)), 0) << "the second day is signed in";
  EXPECT_EQ(Reply()["signIn"]["periodSignInNum"], 2);
}

TEST_F(TaskRulesTest, AdsWatchedCountForTheWeeksTask) {
  ASSERT_EQ(Ask(kSignIn, Claim(1)), 0);
  // Doubling a sign-in day is what counts as watching an ad; the plain claim before it does not
  // move task 5.
  ASSERT_EQ(Ask(kFreeGift, SecondReward(101, 1)), 0);
  EXPECT_THAT(Pushes(kTaskPush), ElementsAre(Json{{"quest", Json::array({Quest(5, 0, 1)})}}));
  ExpectRefused(kFreeGift, SecondReward(101, 1), "a refused ad reward counts no ad");
  // Still 1 of 2 after the refused try, and kept over a new login.
  EXPECT_EQ(LogInAgain()["residentQuest"]["2"]["quest"][1], Quest(5, 0, 1));
}

TEST_F(TaskRulesTest, AnAchievementGoesOnToItsNextStepAndEndsClaimed) {
  ExpectRefused(kClaimAchievement, {{"typeId", 2}}, "level 3 is not reached");
  // Level 12 passes both steps of the chain, 3 and 10. Progress is cut off at the goal of the
  // current step, so the push says 3 and not 12.
  Save("LEVEL", 12);
  ASSERT_EQ(Ask(kHeartbeat), 0);
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 201}, {"progress", 3}, {"status", 1}}));
  // The claim names the chain by its type, not the step, so the same request further down claims
  // step 202.
  ASSERT_EQ(Ask(kClaimAchievement, {{"typeId", 2}}), 0);
  EXPECT_EQ(Reply()["achieve"], Json::parse(R"({"id":202,"progress":10,"status":1})")) << "already past the next";
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 202}, {"progress", 10}, {"status", 1}}));
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:4"));
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first);
  // AskAgain has cleared the earlier pushes, so any count seen here would come from the resend.
  EXPECT_THAT(PushedCounts(), IsEmpty()) << "the resend grants nothing";

  ASSERT_EQ(Ask(kClaimAchievement, {{"typeId", 2}}), 0);
  // There is no step after 202, so the chain stays on it with status 2, where the first claim
  // moved on to the next id.
  EXPECT_EQ(Reply()["achieve"], Json::parse(R"({"id":202,"progress":10,"status":2})")) << "the last step";
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"2":100})"));
  ExpectRefused(kClaimAchievement, {{"typeId", 2}}, "the chain is done");
  ExpectRefused(kClaimAchievement, {{"typeId", 7}}, "no such achievement");
  EXPECT_THAT(LogInAgain()["achieves"], Contains(Json::parse(R"({"type":2,"id":202,"progress":10,"status":2})")));
}

TEST_F(TaskRulesTest, PiecesOwnedOfAQualityReachAnAchievementAtTheNextRequest) {
  // Two pieces are owned but progress is 1, which shows that quality is checked and not just the
  // number of pieces. The third piece brings it to 2.
  Own(1061101);
  Own(1061102);
  ASSERT_EQ(Ask(kHeartbeat), 0);
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 301}, {"progress", 1}, {"status", 0}}))
      << "one of them is of quality 2";
  Own(1061103);
  ASSERT_EQ(Ask(kHeartbeat), 0);
  EXPECT_THAT(Pushes(kAchievementPush), ElementsAre(Json{{"id", 301}, {"progress", 2}, {"status", 1}}));
  ASSERT_EQ(Ask(kClaimAchievement, {{"typeId", 3}}), 0);
  // This chain has a single step, so its first claim already ends it.
  EXPECT_EQ(Reply()["achieve"]["status"], 2);
}

}  // namespace
}  // namespace velmarsk::devserver
