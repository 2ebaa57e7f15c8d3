#include "DevServerTest.h"

#include <fmt/format.h>

#include "Core/Util/SystemUtils.h"
#include "Data/Tables.h"
#include "devserver/LoginRules.h"

namespace velmarsk::devserver {
namespace {

const cfg::Tables& PackTables() {
  static const cfg::Tables tables([](const std::string& path) -> std::optional<std::string> {
    const std::filesystem::path file = std::filesystem::path(BUILT_PACK) / path;
    return std::filesystem::exists(file) ? std::optional(ReadFile(file)) : std::nullopt;
  });
  return tables;
}

}  // namespace

void FakeClient::Send(std::string text) {
  Json packet = Json::parse(text);
  if (packet.value("p", 0) == 1) {
    packet["d"] = SystemUtils::DecompressGzipBase64(packet["d"].get<std::string>());
  }
  sent.push_back(std::move(packet));
}

std::vector<std::string> FakeClient::Take() {
  std::vector<std::string> taken;
  for (const Json& packet : std::exchange(sent, {})) {
    taken.push_back(packet.contains("s") ? fmt::format("{} s{}", packet["c"].get<int>(), packet["s"].get<int>())
                                         : std::to_string(packet["c"].get<int>()));
  }
  return taken;
}

Json FakeClient::LastData() const {
  const std::string text = sent.back()["d"].get<std::string>();
  return text.empty() ? Json() : Json::parse(text);
}

DevServerTest::DevServerTest() : rules(accounts, PackTables(), folder.Path()) {
  AddAllRules(rules);
}

std::shared_ptr<FakeClient> DevServerTest::Connect() {
  auto client = std::make_shared<FakeClient>();
  rules.Open(client);
  return client;
}

void DevServerTest::Request(FakeClient& client, int id, int sequence, Json body) {
  rules.Take(client, Json{{"c", id}, {"o", std::to_string(sequence)}, {"p", body}}.dump());
}

void DevServerTest::LogIn(FakeClient& client, int sequence, const std::string& deviceId) {
  Request(client, 1, sequence, {{"deviceId", deviceId}});
}

void DevServerTest::Save(std::string_view key, Preferences::Value value) {
  Preferences save(folder.Path());
  save.Set(fmt::format("velmarsk_{}_881909813", key), std::move(value));
  save.Commit();
}

}  // namespace velmarsk::devserver
