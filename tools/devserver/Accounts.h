#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Json/Json.h"

namespace velmarsk::devserver {

/// One player on the server. `state` is what the server keeps of them beyond what the game's own save holds: claims,
/// mails, tasks, ad counts. Each feature's rules own their members of it.
struct Account {
  std::string deviceId;
  std::string gameUid;
  /// Whether the next login is this account's first; it then reports a registration and brings the starter goods.
  bool isFresh = true;
  Json state = Json::object();
};

/// The accounts, by device id, kept in one JSON file that is rewritten after every change.
class Accounts {
 public:
  /// The first account that is ever made plays the game's own offline player, and so takes its user id.
  static constexpr std::string_view kFirstUid = "881909813";

  explicit Accounts(std::filesystem::path file);

  /// Makes an account for a device that has none.
  Account& ForDevice(const std::string& deviceId);
  Account* Find(const std::string& gameUid);
  void Save() const;

 private:
  std::filesystem::path _file;
  std::vector<Account> _accounts;
};

}  // namespace velmarsk::devserver
