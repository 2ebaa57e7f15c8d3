/*
 * Checks what the server's rules do around a handler: login and accounts, resends, controls from
 * outside, compression, and undoing a failed request. The fixture registers a handler that counts
 * its calls, so a test can tell a stored reply from a second application. Client->Take() returns
 * the packets as short texts, "id sStatus" for a reply and the bare id for a push, and empties the
 * list.
 */
#include "DevServerTest.h"
#include "Engine/Base/Error.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCounted = 5000;

// The reply carries the running count, so applying a request twice would give a different reply.
// "filler" is echoed to let a test choose the reply's size.
class GameRulesTest : public DevServerTest {
 protected:
  GameRulesTest() {
    rules.Handle(kCounted, [this](Call& call) {
      ++applied;
      return Answer{.data = {{"times", applied}, {"filler", call.body.value("filler", "")}}};
    });
  }

  int applied = 0;
};

TEST_F(GameRulesTest, TheFirstAccountIsTheOfflinePlayerAndOnlyANewOneRegisters) {
  const auto client = Connect();
  LogIn(*client, 1);
  ASSERT_EQ(client->sent.size(), 2u);
  const Json first = Json::parse(client->sent[0]["d"].get<std::string>());
  EXPECT_EQ(first["gameUid"], "881909813");
  EXPECT_EQ(first["isRegister"], false);
  EXPECT_EQ(client->sent[1]["c"], 10402) << "the starter goods follow the reply";

  LogIn(*client, 2);
  // Nothing was taken after the first login, so its reply and push are listed before the second
  // login's reply, which has no push behind it.
  EXPECT_THAT(client->Take(), ElementsAre("1 s0", "10402", "1 s0")) << "the goods come once";

  const auto other = Connect();
  LogIn(*other, 1, "device-2");
  const Json second = Json::parse(other->sent[0]["d"].get<std::string>());
  EXPECT_EQ(second["gameUid"], "881909814");
  EXPECT_EQ(second["isRegister"], true);

  // Reads the file anew, which proves that the account was written at login. The new account is no
  // longer fresh there, so a later login would not register it again.
  Accounts reread(folder.Path() / "accounts.json");
  ASSERT_TRUE(reread.Find("881909814"));
  EXPECT_FALSE(reread.Find("881909814")->isFresh);
}

TEST_F(GameRulesTest, ARequestSentAgainInTheSameRunGetsItsFirstReplyAndIsAppliedOnce) {
  const auto client = Connect();
  LogIn(*client, 1);
  Request(*client, kCounted, 2);
  // The line breaks; the game reconnects, logs in anew and sends what still waits.
  rules.Closed(*client);
  const auto again = Connect();
  // Login number 3 goes on with the run, so number 2 is still known as answered. The login
  // numbered 1 further down starts a new run, and number 2 is then applied again.
  LogIn(*again, 3);
  Request(*again, kCounted, 2);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(client->sent.back(), again->sent.back());

  // A new run of the game counts from the start, and its requests are new.
  const auto restarted = Connect();
  LogIn(*restarted, 1);
  Request(*restarted, kCounted, 2);
  EXPECT_EQ(applied, 2);
}

TEST_F(GameRulesTest, ControlsHoldRefuseAndCut) {
  const auto client = Connect();
  LogIn(*client, 1);
  client->Take();

  rules.Control("hold", R"({"c":5000})");
  Request(*client, kCounted, 2);
  EXPECT_THAT(client->Take(), IsEmpty());
  rules.Control("release", R"({"c":5000})");
  EXPECT_THAT(client->Take(), ElementsAre("5000 s0"));

  rules.Control("refuse", R"({"c":5000,"s":7})");
  Request(*client, kCounted, 3);
  // A refusal set by the control is used up by one request: number 3 gets status 7, number 4 goes
  // through.
  Request(*client, kCounted, 4);
  EXPECT_THAT(client->Take(), ElementsAre("5000 s7", "5000 s0"));
  EXPECT_EQ(applied, 2) << "a refused request changes nothing";

  rules.Control("push", R"({"c":10041,"d":{"level":3,"exp":0}})");
  EXPECT_THAT(client->Take(), ElementsAre("10041"));
  rules.Control("cut", "");
  EXPECT_TRUE(client->isCut);

  const Json requests = Json::parse(rules.Control("requests", ""));
  // The login and three counted requests; the refused one is listed too.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[1]["c"], kCounted);
  EXPECT_THAT(Json::parse(rules.Control("requests", "")), IsEmpty()) << "each request is told once";
}

TEST_F(GameRulesTest, LargeRepliesGoCompressedAndStrangersAreTurnedAway) {
  const auto client = Connect();
  Request(*client, kCounted, 1);
  EXPECT_THAT(client->Take(), ElementsAre("5000 s108"));

  LogIn(*client, 2);
  client->Take();
  Request(*client, kCounted, 3, {{"filler", std::string(2000, 'x')}});
  // Refers into the client's list, so it must be read before the Take() below empties it.
  const Json& reply = client->sent.back();
  EXPECT_EQ(reply["p"], 1);
  const Json data = client->LastData();
  EXPECT_EQ(data["filler"].get<std::string>().size(), 2000u);
  client->Take();

  Request(*client, 4321, 4);
  EXPECT_THAT(client->Take(), ElementsAre("4321 s2"));
}

TEST_F(GameRulesTest, ARefusedRequestOrOneThatBreaksOffHalfWayChangesNothing) {
  // Both rules bring the account up to date before they fail, as a new day does.
  rules.Handle(kCounted + 1, [](Call& call) -> Answer {
    call.account.state["claimed"] = true;
    throw Error("the table has no such row");
  });
  rules.Handle(kCounted + 2, [](Call& call) -> Answer {
    call.account.state["claimed"] = true;
    return {.status = GameRules::kRefused};
  });
  const auto client = Connect();
  LogIn(*client, 1);
  client->Take();
  Request(*client, kCounted + 1, 2);
  EXPECT_THAT(client->Take(), ElementsAre("5001 s3"));
  Request(*client, kCounted + 2, 3);
  EXPECT_THAT(client->Take(), ElementsAre("5002 s4"));
  EXPECT_FALSE(accounts.Find("881909813")->state.contains("claimed"));
}

}  // namespace
}  // namespace velmarsk::devserver
