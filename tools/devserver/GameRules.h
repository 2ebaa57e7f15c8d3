#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json/Json.h"
#include "devserver/Accounts.h"
#include "devserver/PlayerProfile.h"

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

class Client;

constexpr int64_t kSecondsPerDay = 86'400;

/// The UTC day that Unix seconds fall on; the server's daily counts start again at its midnight.
constexpr int64_t DayOf(int64_t seconds) {
  return seconds / kSecondsPerDay;
}

/// A push: its id and its data.
struct Push {
  int id = 0;
  Json data;
};

/// What a request gets: its status and data, and the pushes that go with it. Pushes that change the player's goods go
/// before the reply, so that its callback finds them applied; those of a login go after, once the game knows whose they
/// are.
struct Answer {
  int status = 0;
  Json data;
  std::vector<Push> before;
  std::vector<Push> after;
};

/// One request as a handler sees it.
struct Call {
  Account& account;
  /// The game's save, as it stands now.
  const PlayerProfile& profile;
  /// The game's own tables.
  const cfg::Tables& tables;
  const Json& body;
  /// The server's clock, in Unix seconds.
  int64_t now = 0;
  /// What the server runs beyond the game's tables (GameRules::ServerContent); none for an empty object.
  const Json* serverContent = nullptr;

  int64_t Today() const { return DayOf(now); }
  /// A member of the server content, or null (which holds no elements) when there is none.
  const Json& Content(std::string_view name) const;
};

using Handler = std::function<Answer(Call&)>;
/// Adds a feature's members to the login's data.
using LoginPart = std::function<void(Call&, Json& data)>;
/// Sees each request that its handler has accepted, with the answer that is about to go out: what counts the player's
/// play adds its pushes there.
using Observer = std::function<void(int requestId, Call&, Answer&)>;

/// The game server's side of the protocol: reads requests, answers them from the tables and the accounts, and does what
/// a scenario asks through the controls. A request that is sent again, with the same sequence number in the same run of
/// the game, gets its first reply again and changes nothing.
class GameRules {
 public:
  /// Status of a request that this server has no rule for.
  static constexpr int kUnknownRequest = 2;
  /// Status of a request that breaks a rule: a claim made twice, too early, or with too little held.
  static constexpr int kRefused = 4;
  /// Replies with more data than this go compressed.
  static constexpr size_t kCompressAbove = 1024;

  GameRules(Accounts& accounts, const cfg::Tables& tables, std::filesystem::path profile);

  /// The tables of the game's content pack.
  const cfg::Tables& Tables() const { return _tables; }
  /// The game's profile folder, whose save and store receipts' secret the answers read.
  const std::filesystem::path& ProfileFolder() const { return _profile; }
  void Handle(int requestId, Handler handler);
  /// For a request whose body's "type" says which of several things it asks for.
  void HandleType(int requestId, int type, Handler handler);
  /// Each feature adds what the login brings of it.
  void AddLoginPart(LoginPart part) { _loginParts.push_back(std::move(part)); }
  const std::vector<LoginPart>& LoginParts() const { return _loginParts; }
  void Observe(Observer observer) { _observers.push_back(std::move(observer)); }
  /// What this server runs beyond the game's tables: {"activities": [...], "rankGoalMails": [...]}, read with
  /// ReadServerContent from the content pack's Server folder.
  void SetServerContent(Json content) { _serverContent = std::move(content); }
  const Json& ServerContent() const { return _serverContent; }
  /// Unix seconds, moved by the "clock" control.
  int64_t Now() const;

  // From the network.
  void SetGameUrls(std::vector<std::string> urls) { _gameUrls = std::move(urls); }
  void Open(const std::shared_ptr<Client>& client);
  void Take(Client& client, const std::string& message);
  void Closed(Client& client);
  /// The answer to a server-list form, as JSON text.
  std::string ServerList(const std::string& form);
  /// A scenario's control, with its JSON body; the answer is JSON text.
  std::string Control(const std::string& command, const std::string& body);

 private:
  /// The replies that one run of the game has had, by sequence number.
  struct Run {
    int64_t lastSequence = -1;
    std::map<std::string, std::string> replies;
  };

  struct Held {
    std::weak_ptr<Client> client;
    std::string text;
  };

  void Respond(Client& client, int requestId, const std::string& sequence, const Json& body);
  Account* AccountOf(Client& client, int requestId, const Json& body);
  void Deliver(Client& client, int requestId, const std::string& text);
  void PushTo(Client& client, const Push& push);
  std::string Packet(int id, const std::string* sequence, int status, const Json& data) const;

  Json Requests();
  void PushToAll(const Push& push);
  void Release(int requestId);
  void CutAll();

  Accounts& _accounts;
  const cfg::Tables& _tables;
  std::filesystem::path _profile;
  std::map<int, Handler> _handlers;
  std::map<int, std::map<int, Handler>> _typedHandlers;
  std::vector<std::string> _gameUrls;
  std::vector<LoginPart> _loginParts;
  std::vector<Observer> _observers;
  Json _serverContent = Json::object();

  std::vector<std::weak_ptr<Client>> _clients;
  std::map<std::string, Run> _runs;
  std::vector<Json> _requests;
  size_t _requestsTaken = 0;
  std::set<int> _holding;
  std::map<int, std::vector<Held>> _held;
  /// Request id to the status that its next request gets.
  std::map<int, int> _refusals;
  int64_t _clockShift = 0;
};

/// The members of every JSON object file in the folder, as one object; an empty one when there is no folder. A member
/// named by two files, or a file that is not an object, is an Error.
Json ReadServerContent(const std::filesystem::path& folder);

}  // namespace velmarsk::devserver
