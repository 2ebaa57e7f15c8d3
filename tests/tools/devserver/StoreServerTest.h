#pragma once

#include <string>
#include <vector>

#include "DevServerTest.h"

namespace velmarsk::devserver {

/// The rules on the tables of tests/fixtures/store-server, logged in as the offline player, whose save holds 1000 gold
/// and 2000 diamonds once the login is in.
class StoreServerTest : public DevServerTest {
 protected:
  StoreServerTest();
  /// On the tables of another fixture, and the server content of its Server folder when it has one.
  explicit StoreServerTest(const std::string& fixture);

  /// Sends a request and gives its reply's status; what was sent before is forgotten.
  int Ask(int id, Json body = Json::object());
  /// Sends the last request again with the same sequence number.
  void AskAgain();
  /// The data of the last reply.
  Json Reply() const;
  /// The last request's reply packet.
  const Json& ReplyPacket() const;
  /// The data of each push of that id since the last request.
  std::vector<Json> Pushes(int id) const;
  /// The counts that the item pushes since the last request set, as "id:amount".
  std::vector<std::string> PushedCounts() const;
  /// Expects a refusal that pushes nothing and leaves the account as it was.
  void ExpectRefused(int id, const Json& body, const std::string& why);

  /// The offline player's account on the server.
  Json& State();
  /// Writes the bag of the save, as "[{itemId, amount}]".
  void SaveItems(const std::vector<std::pair<int, int>>& items);
  /// A piece that the account owns from now on; its UUID.
  std::string Own(int equipId, int level = 1);
  /// A new login in the same run, and its data.
  Json LogInAgain();

  std::shared_ptr<FakeClient> client;
  Json login;
  int sequence = 1;
  int lastId = 0;
  Json lastBody;
};

}  // namespace velmarsk::devserver
