/*
 * Plays feature requests against the rules of a development server and checks replies, item pushes
 * and login data. A test calls Begin() to log in and empty the client's packet list, then writes
 * what the player holds with Save() and sends numbered requests with Ask(). Item pushes carry new
 * totals, not gains, so an expected count follows from the last saved or pushed total. Packets
 * stay in the client's list until Take(), which decides what PushedCounts() still sees.
 */
#include <algorithm>

#include "DevServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class FeatureRulesTest : public DevServerTest {
 protected:
  void Begin() {
    client = Connect();
    LogIn(*client, 1);
    // The reply comes before any push, and its "d" is a JSON text inside the packet, so it is
    // parsed once more.
    login = Json::parse(client->sent.front()["d"].get<std::string>());
    // Without this the starter goods' push would turn up in the first PushedCounts().
    client->Take();
  }

  // Counts up before sending, so the first request after login 1 is number 2. A number used twice
  // would be taken for a resend and get the stored reply.
  int Ask(int id, Json body = Json::object()) {
    Request(*client, id, ++sequence, std::move(body));
    // Pushes of what the play moved may follow the reply.
    const auto reply = std::find_if(client->sent.rbegin(), client->sent.rend(),
                                    [](const Json& packet) { return packet.contains("s"); });
    return (*reply)["s"].get<int>();
  }

  /// The counts that the last item push sets, as "id:amount".
  std::vector<std::string> PushedCounts() const {
    // Gathers from each item push since the last Take(), oldest first.
    std::vector<std::string> counts;
    for (const Json& packet : client->sent) {
      if (packet["c"] == 10402) {
        const Json data = Json::parse(packet["d"].get<std::string>());
        for (const Json& item : data["items"]) {
          counts.push_back(fmt::format("{}:{}", item["itemId"].get<int>(), item["amount"].get<int>()));
        }
      }
    }
    return counts;
  }

  std::shared_ptr<FakeClient> client;
  Json login;
  int sequence = 1;
};

TEST_F(FeatureRulesTest, TheLoginBringsWhatEachModelReads) {
  Begin();
  for (const char* member : {"userInfo", "signIn", "residentQuest", "achieves", "items", "energy", "shopDaily",
                             "shopLimit", "advertisements", "shopChests", "userIdle", "userServerRanks"}) {
    EXPECT_TRUE(login.contains(member)) << member;
  }
  EXPECT_TRUE(login["residentQuest"].contains("1") && login["residentQuest"].contains("2"));
  EXPECT_EQ(login["shopChests"].size(), 3u);
}

TEST_F(FeatureRulesTest, WithoutTheServersActivitiesNoneRuns) {
  Begin();
  ASSERT_EQ(Ask(841), 0);
  EXPECT_EQ(client->LastData(), Json::parse(R"({"alist":[]})"));
}

TEST_F(FeatureRulesTest, ARevivesByCoinSpendsOneAndAnAdRevivesForNothing) {
  Begin();
  // The game has saved the starter goods' push, and has two revive coins.
  Save("USER_ITEMS", R"([{"itemId":1040001,"amount":2}])");
  ASSERT_EQ(Ask(403), 0);
  EXPECT_EQ(client->LastData()["reviveAliensNum"], 4);
  EXPECT_THAT(PushedCounts(), ElementsAre("1040001:1"));
  client->Take();
  ASSERT_EQ(Ask(819, {{"type", 5}}), 0);
  EXPECT_THAT(PushedCounts(), ElementsAre());

  // A save written after a push replaces what the push set: no coin is left, though the last total
  // was 1.
  Save("USER_ITEMS", R"([])");
  EXPECT_EQ(Ask(403), 4) << "no coin, no revive";
}

// Until the game has saved a push, the next one counts from what that push set.
TEST_F(FeatureRulesTest, APushNotYetSavedIsWhereTheNextOneStarts) {
  Begin();
  Save("USER_ITEMS", R"([{"itemId":1040001,"amount":2}])");
  ASSERT_EQ(Ask(403), 0);
  // Counts from the pushed 1, not the saved 2: 1 - 1 = 0. No Take() comes between, so both pushes
  // are listed.
  ASSERT_EQ(Ask(403), 0);
  EXPECT_THAT(PushedCounts(), ElementsAre("1040001:1", "1040001:0"));
  EXPECT_EQ(Ask(403), 4) << "both coins are spent, though the save still shows them";
}

// The game copies the offline player's save to an account that it meets first, so a new account's goods add to that.
TEST_F(FeatureRulesTest, ANewAccountsStarterGoodsAddToTheSaveItIsGiven) {
  Begin();
  Save("USER_ITEMS", R"([{"itemId":1040001,"amount":2}])");
  client = Connect();
  LogIn(*client, 1, "device-2");
  const Json reply = Json::parse(client->sent.front()["d"].get<std::string>());
  ASSERT_EQ(reply["isRegister"], true);
  // Two coins from the copied save and one starter coin.
  EXPECT_THAT(PushedCounts(), Contains("1040001:3"));
  EXPECT_THAT(reply["items"], Contains(Json{{"itemId", 1040001}, {"amount", 3}})) << "the login counts them too";
}

TEST_F(FeatureRulesTest, APackGivesWhatWasChosenAndOnlyFromWhatIsHeld) {
  Begin();
  Save("USER_ITEMS", R"([{"itemId":1010001,"amount":2},{"itemId":1050001,"amount":1},{"itemId":1040001,"amount":1}])");
  EXPECT_EQ(Ask(815, {{"itemId", 1010001}, {"amount", 3}, {"param", "0|3"}}), 4) << "only two are held";
  EXPECT_EQ(Ask(815, {{"itemId", 1010001}, {"amount", 2}, {"param", "0|1"}}), 4) << "one choice too few";
  client->Take();
  // "param" lists choice|count pairs whose counts must add up to "amount": 1 + 1 = 2. The push
  // sets totals (1050001: 1 + 5 = 6), while the reply's reward tells the gain, 5.
  ASSERT_EQ(Ask(815, {{"itemId", 1010001}, {"amount", 2}, {"param", "0|1,2|1"}}), 0);
  EXPECT_THAT(PushedCounts(), ElementsAre("1010001:0", "1040001:2", "1050001:6"));
  EXPECT_THAT(client->LastData()["rewardResult"]["items"], Contains(Json{{"itemId", 1050001}, {"amount", 5}}));
}

}  // namespace
}  // namespace velmarsk::devserver
