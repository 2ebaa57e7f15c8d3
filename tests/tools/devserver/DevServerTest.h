#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Base/Files.h"
#include "Engine/Storage/Preferences.h"
#include "devserver/Accounts.h"
#include "devserver/Client.h"
#include "devserver/GameRules.h"

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

/// A connection that keeps what the server sends it, with compressed data unpacked ("p" still says that it was).
class FakeClient : public Client {
 public:
  void Send(std::string text) override;
  void Cut() override { isCut = true; }

  /// What has come since the last call, each as its id and status: "1 s0", or "10402" for a push.
  std::vector<std::string> Take();
  /// The data of the last reply, parsed; of the last push when no reply has come.
  Json LastData() const;
  /// The latest reply, past the pushes that may follow it.
  const Json& LastReply() const;

  std::vector<Json> sent;
  bool isCut = false;
};

/// The built pack's tables, with those of the folder tests/fixtures/<fixture>/tables in place of the pack's.
const cfg::Tables& FixtureTables(const std::string& fixture);

/// The server's rules on the built pack, or on other tables, with accounts and a save of their own.
class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest();
  explicit DevServerTest(const cfg::Tables& tables);

  std::shared_ptr<FakeClient> Connect();
  void Request(FakeClient& client, int id, int sequence, Json body = Json::object());
  void LogIn(FakeClient& client, int sequence, const std::string& deviceId = "device-1");
  /// Writes a value of the offline player's save, as the game would.
  void Save(std::string_view key, Preferences::Value value);

  TemporaryFolder folder;
  Accounts accounts{folder.Path() / "accounts.json"};
  GameRules rules;
};

}  // namespace velmarsk::devserver
