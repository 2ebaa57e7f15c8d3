/*
 * Checks the lobby's rewards: chapter boxes, patrols and the daily difficulty boxes. The fixture
 * writes the save first and logs in afterwards, so each test starts with chapter 3 reached, 1000
 * gold and 30 energy. Status 0 means paid and 4 refused; time passes only as far as the clock
 * control moves it, apart from the real seconds of the run.
 */
#include "DevServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;

constexpr int kChapterReward = 890;
constexpr int kDailyBox = 1809;
constexpr int kPatrol = 1807;
constexpr int kQuickPatrol = 1808;
constexpr int kFreeGift = 819;

class LobbyRulesTest : public DevServerTest {
 protected:
  LobbyRulesTest() {
    Save("USER_CHAPTER", 3);
    Save("GOLD_NUM", "1000");
    Save("ENERGY", 30);
    client = Connect();
    LogIn(*client, 1);
    client->Take();
  }

  int Ask(int id, Json body = Json::object()) {
    Request(*client, id, ++sequence, std::move(body));
    return client->LastReply()["s"].get<int>();
  }

  std::shared_ptr<FakeClient> client;
  int sequence = 1;
};

// With chapter 3 reached, chapters 1 and 2 are won. Boxes open in order, so chapter 2 is refused
// while chapter 1's box is still closed.
TEST_F(LobbyRulesTest, AWonChapterPaysItsFirstBoxOnce) {
  EXPECT_EQ(Ask(kChapterReward, {{"battleId", 3}}), 4) << "chapter 3 is not won yet";
  EXPECT_EQ(Ask(kChapterReward, {{"battleId", 2}}), 4) << "chapter 1 comes first";
  ASSERT_EQ(Ask(kChapterReward, {{"battleId", 1}}), 0);
  const Json reply = client->LastData();
  EXPECT_EQ(reply["battleLevelMain"]["levelReward"], Json::array({1}));
  // Fails only if both lists are empty; one kind of reward is enough.
  EXPECT_FALSE(reply["reward"]["items"].empty() && reply["reward"]["resource"].empty());
  EXPECT_EQ(Ask(kChapterReward, {{"battleId", 1}}), 4);
}

TEST_F(LobbyRulesTest, ThePatrolPaysFromTenMinutesOnAndStartsAgain) {
  EXPECT_EQ(Ask(kPatrol), 4);
  rules.Control("clock", R"({"seconds":3600})");
  client->Take();
  ASSERT_EQ(Ask(kPatrol), 0);
  const Json reply = client->LastData();
  EXPECT_GT(reply["reward"]["resource"]["1"].get<int>(), 0);
  EXPECT_TRUE(reply.contains("levelExp"));
  EXPECT_EQ(reply["userIdle"]["lastReceiveTime"].get<int64_t>(), rules.Now());
  EXPECT_EQ(Ask(kPatrol), 4) << "a claim starts the patrol again";
}

TEST_F(LobbyRulesTest, AQuickPatrolForEnergyWantsTheEnergy) {
  // Nine is one short of the price of 10.
  Save("ENERGY", 9);
  EXPECT_EQ(Ask(kQuickPatrol), 4);
  Save("ENERGY", 10);
  EXPECT_EQ(Ask(kQuickPatrol), 0);
}

TEST_F(LobbyRulesTest, QuickPatrolsAreCountedByTheDay) {
  int bought = 0;
  // Runs until a refusal, so the test needs a daily limit to end but does not fix its size.
  while (Ask(kQuickPatrol) == 0) {
    ++bought;
  }
  int watched = 0;
  while (Ask(kFreeGift, {{"type", 6}}) == 0) {
    ++watched;
  }
  EXPECT_GT(bought, 0);
  EXPECT_GT(watched, 0);
  rules.Control("clock", R"({"seconds":86400})");
  EXPECT_EQ(Ask(kQuickPatrol), 0) << "a new day";
}

TEST_F(LobbyRulesTest, OnlyAPassedDifficultysBoxOpensAndOnlyOnce) {
  ASSERT_EQ(Ask(kDailyBox, {{"diffIds", {1}}}), 0);
  EXPECT_EQ(client->LastData()["battleDaily"]["receivedReward"], Json::array({1, 0, 0}));
  const int again = Ask(kDailyBox, {{"diffIds", {1}}});
  const int notPassed = Ask(kDailyBox, {{"diffIds", {2}}});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::vector{again, notPassed}), ElementsAre(4, 4));
}

}  // namespace
}  // namespace velmarsk::devserver
