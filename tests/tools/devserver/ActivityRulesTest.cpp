/*
 * Plays the sign-in and the seven-day challenge through requests, and checks replies, pushes and
 * refusals. Time passes only when a test moves the server's clock, and level progress comes from
 * the save. In the target states, 0 cannot be claimed yet, 1 can, and 2 has been claimed.
 */
#include "StoreServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;

// The reply to a request carries the request's own number, as in "842 s0"; the last constant is a
// push, which has no status.
constexpr int kHeartbeat = 0;
constexpr int kActivities = 841;
constexpr int kClaimTarget = 842;
constexpr int kClaimChest = 843;
constexpr int kTargetPush = 10901;

Json Target(int aid, int tid) {
  return {{"aid", aid}, {"tid", tid}};
}

// Chests are numbered from 1, in the order of the thresholds in para3.
Json Box(int box) {
  return {{"aid", 1002}, {"box", box}};
}

/// The activities of tests/fixtures/task-server/Server/Activities.json: a rookie sign-in of three days, and a
/// seven-day challenge with two tasks on day 1 (open two chests, reach level 5) and one on day 2, and chests at 20, 40
/// and 60 points.
class ActivityRulesTest : public StoreServerTest {
 protected:
  ActivityRulesTest() : StoreServerTest("task-server") {}

  /// The activity of that id in a fresh list; null when it does not run.
  Json Activity(int id) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
    // functions.
    EXPECT_EQ(Ask(kActivities), 0);
    const Json list = Reply()["alist"];
    for (const Json& activity : list) {
      if (activity["id"] == id) {
        return activity;
      }
    }
    return nullptr;
  }

  std::vector<int> States(const Json& activity) {
    std::vector<int> states;
    for (const Json& target : activity["atarget"]) {
      states.push_back(target["state"].get<int>());
    }
    return states;
  }
};

TEST_F(ActivityRulesTest, ANewAccountHasBothActivitiesForAWeekFromItsFirstDay) {
  const Json rookie = Activity(1001);
  ASSERT_FALSE(rookie.is_null());
  EXPECT_EQ(rookie["type"], 1);
  EXPECT_EQ(rookie["today"], 0);
  // The start is a midnight, so the end is one too, and the first day counts in full however late
  // the account was made.
  EXPECT_EQ(rookie["endTime"].get<int64_t>(), rookie["beginTime"].get<int64_t>() + 7 * kSecondsPerDay);
  EXPECT_EQ(rookie["beginTime"].get<int64_t>() % kSecondsPerDay, 0);
  EXPECT_THAT(States(rookie), ElementsAre(1, 0, 0));
  EXPECT_EQ(rookie["atarget"][1], Json::parse(R"({"id":2,"target":2,"rewardId":9702,"num":0,"state":0})"));

  const Json challenge = Activity(1002);
  EXPECT_EQ(challenge["type"], 2);
  EXPECT_EQ(challenge["today"], 1) << "the challenge counts its days from 1";
  // Four thresholds, but only the first three are chests; the last is where the bar ends.
  EXPECT_EQ(challenge["para3"], "20|9721,40|9722,60|9723,80|9729");
  EXPECT_EQ(challenge["extra"], Json::parse(R"({"asr":0,"asrr":{}})"));
  EXPECT_EQ(challenge["atarget"][1], Json::parse(R"({"id":12,"showDay":1,"desc":"seven_day_level","target":5,
      "target1":0,"target2":0,"bpPoint":20,"rewardId":9712,"guide":0,"num":1,"state":0})"));

  // Seven times 86400 seconds. From any moment of the first day this lands at or past the end.
  rules.Control("clock", R"({"seconds":604800})");
  EXPECT_TRUE(Activity(1001).is_null()) << "a week later both are over";
  EXPECT_TRUE(Activity(1002).is_null());
  ExpectRefused(kClaimTarget, Target(1001, 1), "the sign-in is over");
}

TEST_F(ActivityRulesTest, ARookieDayIsClaimedOnceFromItsDayOn) {
  ExpectRefused(kClaimTarget, Target(1001, 2), "day 2 is tomorrow");
  ExpectRefused(kClaimTarget, Target(1001, 9), "no such day");
  ExpectRefused(kClaimTarget, Target(1003, 1), "no such activity");
  ASSERT_EQ(Ask(kClaimTarget, Target(1001, 1)), 0);
  EXPECT_THAT(Pushes(kTargetPush), ElementsAre(Json::parse(R"({"aid":1001,"tid":1,"num":1,"state":2})")));
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:1"));
  EXPECT_EQ(Reply()["reward"]["items"], Json::parse(R"([{"itemId":1050001,"amount":1}])"));
  EXPECT_THAT(client->Take(), ElementsAre("10901", "10402", "842 s0")) << "the day's new state comes before the reply";
  ASSERT_EQ(Ask(kClaimTarget, Target(1001, 1)), 4) << "claimed already";

  // The same request once more. Only the refusal comes back, with no push, so nothing is granted a
  // second time.
  AskAgain();
  EXPECT_THAT(client->Take(), ElementsAre("842 s4")) << "the resend gets its refusal again";
  // One day on, the claimed day stays at 2, the second becomes claimable and the third still
  // waits.
  rules.Control("clock", R"({"seconds":86400})");
  EXPECT_THAT(States(Activity(1001)), ElementsAre(2, 1, 0));
}

TEST_F(ActivityRulesTest, AChallengeTaskMovesByPlayAndItsPointsOpenTheChests) {
  ExpectRefused(kClaimTarget, Target(1002, 12), "level 5 is not reached");
  // One level more than the task asks for, to show that the count stops at the target: the push
  // says 5, not 6.
  Save("LEVEL", 6);
  // The save changed behind the server's back; this request is what makes it notice and push the
  // progress.
  ASSERT_EQ(Ask(kHeartbeat), 0);
  EXPECT_THAT(Pushes(kTargetPush), ElementsAre(Json::parse(R"({"aid":1002,"tid":12,"num":5,"state":1})")));
  ASSERT_EQ(Ask(kClaimTarget, Target(1002, 12)), 0);
  EXPECT_THAT(Pushes(kTargetPush), ElementsAre(Json::parse(R"({"aid":1002,"tid":12,"num":5,"state":2})")));
  EXPECT_THAT(PushedCounts(), ElementsAre("1050002:2"));
  ExpectRefused(kClaimTarget, Target(1002, 12), "claimed already");

  // Task 12 gave 20 points, exactly the first chest's threshold, so reaching the number is enough.
  // The second chest needs 40.
  ASSERT_EQ(Ask(kClaimChest, Box(1)), 0);
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"2":10})"));
  // A resent claim must get the very same packet. Were it taken for a new claim, it would be
  // refused like the first entry below.
  const Json first = ReplyPacket();
  AskAgain();
  EXPECT_EQ(ReplyPacket(), first);
  const std::vector<std::pair<Json, std::string>> refusals = {
      {Box(1), "claimed already"},
      {Box(2), "40 points are needed"},
      {Box(4), "the bar's end is no chest"},
      {Box(0), "no chest 0"},
      {{{"aid", 1001}, {"box", 1}}, "the sign-in has no chests"},
  };
  for (const auto& [body, why] : refusals) {
    ExpectRefused(kClaimChest, body, why);
  }
  const Json challenge = Activity(1002);
  // Opening a chest spends no points: the total is still 20, and chest 1 is marked with state 2.
  EXPECT_EQ(challenge["extra"], Json::parse(R"({"asr":20,"asrr":{"1":2}})"));
  EXPECT_EQ(challenge["atarget"][1]["state"], 2);
}

TEST_F(ActivityRulesTest, ALaterDaysTaskWaitsForItsDay) {
  // As if the task's play had been counted.
  Json& targets = State()["activities"]["1002"]["targets"];
  // Written straight into the account's state. Even with state 1 the claim is refused until the
  // clock reaches day 2.
  targets["21"] = {{"num", 1}, {"state", 1}};
  ExpectRefused(kClaimTarget, Target(1002, 21), "day 2 has not come");
  rules.Control("clock", R"({"seconds":86400})");
  EXPECT_EQ(Ask(kClaimTarget, Target(1002, 21)), 0);
  EXPECT_THAT(Pushes(kTargetPush), ElementsAre(Json::parse(R"({"aid":1002,"tid":21,"num":1,"state":2})")));
}

}  // namespace
}  // namespace velmarsk::devserver
