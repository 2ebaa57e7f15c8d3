/*
 * Drives the server's rules through one fake client and keeps the last request, so that it can be
 * repeated and its answer read. Construction logs in first and writes gold, diamonds and an empty
 * bag into the save afterwards, so `login` shows the account before those values. Asking clears
 * the client's packets before it sends, and so the reading helpers see just what the latest
 * request brought.
 */
#include "StoreServerTest.h"

#include <algorithm>

#include "Engine/Base/Error.h"
#include "devserver/Equipment.h"

namespace velmarsk::devserver {

StoreServerTest::StoreServerTest() : StoreServerTest("store-server") {}

StoreServerTest::StoreServerTest(const std::string& fixture) : DevServerTest(FixtureTables(fixture)) {
  rules.SetServerContent(ReadServerContent(std::filesystem::path(TESTS_FOLDER) / "fixtures" / fixture / "Server"));
  client = Connect();
  LogIn(*client, sequence);
  // The "d" field of a packet is itself JSON text, so it needs a parse of its own.
  login = Json::parse(client->sent.front()["d"].get<std::string>());
  // As if the game had saved what the login brought.
  State()["pushedItems"] = Json::object();
  Save("GOLD_NUM", "1000");
  Save("DIAMOND_NUM", "2000");
  SaveItems({});
}

int StoreServerTest::Ask(int id, Json body) {
  client->sent.clear();
  lastId = id;
  // Copied, because the body is moved into the request below and AskAgain needs it later.
  lastBody = body;
  Request(*client, id, ++sequence, std::move(body));
  return ReplyPacket()["s"].get<int>();
}

const Json& StoreServerTest::ReplyPacket() const {
  // Pushes may follow the reply.
  const auto reply = std::ranges::find_if(client->sent, [](const Json& packet) { return packet.contains("s"); });
  if (reply == client->sent.end()) {
    throw Error("no reply has come");
  }
  return *reply;
}

void StoreServerTest::AskAgain() {
  client->sent.clear();
  // The sequence number stays as it was, which is what marks this as a resend and not a new
  // request.
  Request(*client, lastId, sequence, lastBody);
}

Json StoreServerTest::Reply() const {
  const std::string text = ReplyPacket()["d"].get<std::string>();
  // Empty text is not valid JSON and would make the parse throw, so it becomes null.
  return text.empty() ? Json() : Json::parse(text);
}

std::vector<Json> StoreServerTest::Pushes(int id) const {
  std::vector<Json> pushes;
  for (const Json& packet : client->sent) {
    // A packet with "s" is a reply, even when its id is the one asked for.
    if (packet["c"] == id && !packet.contains("s")) {
      pushes.push_back(Json::parse(packet["d"].get<std::string>()));
    }
  }
  return pushes;
}

std::vector<std::string> StoreServerTest::PushedCounts() const {
  std::vector<std::string> counts;
  for (const Json& push : Pushes(10402)) {
    for (const Json& item : push["items"]) {
      counts.push_back(fmt::format("{}:{}", item["itemId"].get<int>(), item["amount"].get<int>()));
    }
  }
  return counts;
}

void StoreServerTest::ExpectRefused(int id, const Json& body, const std::string& why) {
  // A copy, because State() gives a reference to the live account, which would equal itself after
  // any change.
  const Json before = State();
  EXPECT_EQ(Ask(id, body), GameRules::kRefused) << why;
  EXPECT_EQ(client->sent.size(), 1u) << why << ": a refusal pushes nothing";
  EXPECT_EQ(State(), before) << why << ": a refusal changes nothing";
}

Json& StoreServerTest::State() {
  return accounts.Find("881909813")->state;
}

void StoreServerTest::SaveItems(const std::vector<std::pair<int, int>>& items) {
  Json bag = Json::array();
  for (const auto& [itemId, amount] : items) {
    bag.push_back({{"itemId", itemId}, {"amount", amount}});
  }
  Save("USER_ITEMS", bag.dump());
}

std::string StoreServerTest::Own(int equipId, int level) {
  return Equipment::Add(*accounts.Find("881909813"), equipId, level)["equipUUID"].get<std::string>();
}

Json StoreServerTest::LogInAgain() {
  client->sent.clear();
  // Takes a fresh number from the count that Ask uses, so the login is no resend. The last id and
  // body stay those of the request before it.
  LogIn(*client, ++sequence);
  return Json::parse(client->sent.front()["d"].get<std::string>());
}

}  // namespace velmarsk::devserver
