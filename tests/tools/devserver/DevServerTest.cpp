/*
 * Runs the server's rules in the test's own process, with a fake client in place of a connection.
 * Requests go in as packet text, answers pile up in the client's `sent`, and the save is a file in
 * the temporary folder that the rules also use. Tables are made once and shared between tests.
 */
#include "DevServerTest.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "Core/Util/SystemUtils.h"
#include "Data/Tables.h"
#include "devserver/LoginRules.h"
#include "tables/TableCompiler.h"

namespace velmarsk::devserver {
namespace {

// A missing file gives nullopt rather than an error, which leaves the decision to the tables that
// asked.
std::optional<std::string> FromPack(const std::string& path) {
  const std::filesystem::path file = std::filesystem::path(BUILT_PACK) / path;
  return std::filesystem::exists(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

const cfg::Tables& PackTables() {
  static const cfg::Tables tables(FromPack);
  return tables;
}

}  // namespace

const cfg::Tables& FixtureTables(const std::string& fixture) {
  static std::map<std::string, std::unique_ptr<cfg::Tables>> made;
  // The first call for a fixture inserts an empty pointer, which is filled below; later calls
  // reuse it. The tables stay in the static map, so the returned reference outlives the test.
  std::unique_ptr<cfg::Tables>& tables = made[fixture];
  if (!tables) {
    const std::filesystem::path folder = std::filesystem::path(TESTS_FOLDER) / "fixtures" / fixture / "tables";
    tables = std::make_unique<cfg::Tables>([&](const std::string& path) -> std::optional<std::string> {
      // Only the last part of the path counts: "some/folder/tbitem" looks for "tbitem.tsv" among
      // the fixture's sheets.
      const std::filesystem::path sheet = folder / (std::filesystem::path(path).filename().string() + ".tsv");
      return std::filesystem::exists(sheet) ? std::optional(CompileTable(sheet, ReadFile(sheet), Coverage::Partial))
                                            : FromPack(path);
    });
  }
  return *tables;
}

void FakeClient::Send(std::string text) {
  Json packet = Json::parse(text);
  // A packet without "p" counts as not compressed.
  if (packet.value("p", 0) == 1) {
    packet["d"] = SystemUtils::DecompressGzipBase64(packet["d"].get<std::string>());
  }
  sent.push_back(std::move(packet));
}

std::vector<std::string> FakeClient::Take() {
  std::vector<std::string> taken;
  // Leaves `sent` empty, so the next call lists only what came later.
  for (const Json& packet : std::exchange(sent, {})) {
    taken.push_back(packet.contains("s") ? fmt::format("{} s{}", packet["c"].get<int>(), packet["s"].get<int>())
                                         : std::to_string(packet["c"].get<int>()));
  }
  return taken;
}

Json FakeClient::LastData() const {
  const std::string text = LastReply()["d"].get<std::string>();
  // An empty text is no valid JSON and would make the parser throw, so it becomes null.
  return text.empty() ? Json() : Json::parse(text);
}

// Searches from the back for a packet with a status, and falls back to the last push. `sent` must
// not be empty, and the reference holds only until `sent` changes.
const Json& FakeClient::LastReply() const {
  // The pushes of what the play moved may follow the reply.
  const auto reply = std::find_if(sent.rbegin(), sent.rend(), [](const Json& packet) { return packet.contains("s"); });
  return reply == sent.rend() ? sent.back() : *reply;
}

DevServerTest::DevServerTest() : DevServerTest(PackTables()) {}

DevServerTest::DevServerTest(const cfg::Tables& tables) : rules(accounts, tables, folder.Path()) {
  AddAllRules(rules);
}

std::shared_ptr<FakeClient> DevServerTest::Connect() {
  auto client = std::make_shared<FakeClient>();
  rules.Open(client);
  return client;
}

void DevServerTest::Request(FakeClient& client, int id, int sequence, Json body) {
  // The sequence travels as a string: id 1 with sequence 3 has "c" 1 and "o" "3".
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
