/*
 * Keeps the players of the server: reads them once from a JSON file, hands out accounts to be
 * changed in place, and writes the whole list back on Save(). Whoever changes an account must call
 * Save() for the change to last.
 */
#include "devserver/Accounts.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"

namespace velmarsk::devserver {
namespace {

constexpr int64_t kFirstUidNumber = 881909813;

}  // namespace

Accounts::Accounts(std::filesystem::path file) : _file(std::move(file)) {
  if (!std::filesystem::exists(_file)) {
    return;
  }
  const Json stored = Json::parse(ReadFile(_file));
  // Both ids must be present, or at() throws. An entry without isFresh counts as a known player,
  // although a new Account starts out fresh.
  for (const Json& entry : stored.at("accounts")) {
    _accounts.push_back({
        .deviceId = entry.at("deviceId").get<std::string>(),
        .gameUid = entry.at("gameUid").get<std::string>(),
        .isFresh = entry.value("isFresh", false),
        .state = entry.value("state", Json::object()),
    });
  }
}

Account& Accounts::ForDevice(const std::string& deviceId) {
  for (Account& account : _accounts) {
    if (account.deviceId == deviceId) {
      return account;
    }
  }
  // With two accounts stored, the third gets 881909815. Numbers stay unique because no account is
  // ever removed.
  const int64_t number = kFirstUidNumber + static_cast<int64_t>(_accounts.size());
  // Growing the vector may move its elements, so references from earlier calls end here.
  Account& account = _accounts.emplace_back(Account{.deviceId = deviceId, .gameUid = std::to_string(number)});
  Save();
  return account;
}

Account* Accounts::Find(const std::string& gameUid) {
  for (Account& account : _accounts) {
    if (account.gameUid == gameUid) {
      return &account;
    }
  }
  return nullptr;
}

void Accounts::Save() const {
  Json stored = {{"accounts", Json::array()}};
  for (const Account& account : _accounts) {
    stored["accounts"].push_back({
        {"deviceId", account.deviceId},
        {"gameUid", account.gameUid},
        {"isFresh", account.isFresh},
        {"state", account.state},
    });
  }
  WriteFile(_file, stored.dump(2));
}

}  // namespace velmarsk::devserver
