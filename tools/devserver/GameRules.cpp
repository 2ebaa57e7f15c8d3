/*
 * Turns each message of a client into one stored reply, and lets a scenario bend that through
 * controls. Take parses and logs a request, and Respond finds the account, replays an earlier
 * reply or runs the handler, saves the accounts, and sends the pushes and the reply. Handlers edit
 * the account's state in place, so Respond keeps a copy to put back. The controls work on the same
 * members: held and refused request ids, the clock shift and the request log.
 */
#include "devserver/GameRules.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Parse.h"
#include "devserver/Client.h"
#include "devserver/Packing.h"

namespace velmarsk::devserver {
namespace {

constexpr int kLogin = 1;
constexpr int kHeartbeat = 0;
/// The statuses that a real server gives a request it cannot take.
constexpr int kNotLoggedIn = 108;
constexpr int kBadRequest = 3;

// A sequence that is no number counts as -1, the value a new run starts from, so it never raises
// the run's last number.
int64_t SequenceNumber(const std::string& sequence) {
  try {
    return Parse<int64_t>(sequence);
  } catch (const Error&) {
    return -1;
  }
}

Json Body(const std::string& text) {
  return text.empty() ? Json::object() : Json::parse(text);
}

}  // namespace

GameRules::GameRules(Accounts& accounts, const cfg::Tables& tables, std::filesystem::path profile)
    : _accounts(accounts), _tables(tables), _profile(std::move(profile)) {
  Handle(kHeartbeat, [](Call&) { return Answer{}; });
}

void GameRules::Handle(int requestId, Handler handler) {
  _handlers[requestId] = std::move(handler);
}

// The dispatcher looks the type up when a request comes, so features can add types of one request
// in any order. It takes the request's place in the plain handlers, so a later Handle for the same
// id would replace all its types. A body without "type" asks for type 0; an unknown type throws,
// which Respond answers as a bad request.
void GameRules::HandleType(int requestId, int type, Handler handler) {
  _typedHandlers[requestId][type] = std::move(handler);
  Handle(requestId, [this, requestId](Call& call) {
    const int asked = call.body.value("type", 0);
    const auto& byType = _typedHandlers[requestId];
    const auto found = byType.find(asked);
    return found == byType.end() ? throw Error("request {} has no type {}", requestId, asked) : found->second(call);
  });
}

int64_t GameRules::Now() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count() + _clockShift;
}

void GameRules::Open(const std::shared_ptr<Client>& client) {
  // Closed connections leave the list only here; the other loops lock each pointer and pass over
  // the dead ones.
  std::erase_if(_clients, [](const std::weak_ptr<Client>& known) { return known.expired(); });
  _clients.push_back(client);
}

void GameRules::Closed(Client& client) {
  client.gameUid.reset();
}

void GameRules::Take(Client& client, const std::string& message) {
  int requestId = 0;
  std::string sequence;
  Json body;
  try {
    // Without a readable id and sequence there is nothing to address a reply to, so such a message
    // gets none. A missing "p" is an empty body.
    const Json packet = Json::parse(message);
    requestId = packet.at("c").get<int>();
    sequence = packet.at("o").get<std::string>();
    body = packet.value("p", Json::object());
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmarsk-devserver: dropped a message that is no request: {}\n", error.what());
    return;
  }
  // Logged before it is answered, so the "requests" control also shows requests that are refused
  // or sent again.
  _requests.push_back({{"c", requestId}, {"o", sequence}, {"p", body}});
  Respond(client, requestId, sequence, body);
}

void GameRules::Respond(Client& client, int requestId, const std::string& sequence, const Json& body) {
  Account* account = AccountOf(client, requestId, body);
  if (!account) {
    Deliver(client, requestId, Packet(requestId, &sequence, requestId == kHeartbeat ? 0 : kNotLoggedIn, nullptr));
    return;
  }
  Run& run = _runs[account->gameUid];
  const int64_t number = SequenceNumber(sequence);
  // Only the first login on a connection can start a new run. After a last number of 57, a new
  // connection that logs in with 1 clears the stored replies, while one that goes on with 58 keeps
  // them. Without this, a restarted game would get old replies for its low numbers.
  if (requestId == kLogin && !std::exchange(client.hasAskedToLogIn, true) && number <= run.lastSequence) {
    run = {};  // The game has started again, and counts its requests from the start.
  }
  // This comes before refusals and handlers, so a repeated request neither uses up a refusal nor
  // runs again. Only the reply is repeated, not its pushes.
  if (const auto replied = run.replies.find(sequence); replied != run.replies.end()) {
    Deliver(client, requestId, replied->second);
    return;
  }

  devserver::Answer answer;
  // A refusal serves one request and is gone; the handler does not run, so the state stays as it
  // is.
  if (const auto refusal = _refusals.find(requestId); refusal != _refusals.end()) {
    answer.status = refusal->second;
    _refusals.erase(refusal);
  } else if (const auto handler = _handlers.find(requestId); handler == _handlers.end()) {
    fmt::print(stderr, "velmarsk-devserver: no rule for request {}\n", requestId);
    answer.status = kUnknownRequest;
  } else {
    const PlayerProfile profile = PlayerProfile::Read(_profile, account->gameUid);
    Call call{.account = *account,
              .profile = profile,
              .tables = _tables,
              .body = body,
              .now = Now(),
              .serverContent = &_serverContent};
    // A refused request changes nothing, nor one that breaks off half way on a bad body or a table fault. The rules
    // may bring the account up to date (a new day, a record made on first use) before they refuse.
    const Json state = account->state;
    try {
      answer = handler->second(call);
      if (answer.status == 0) {
        // Observers run inside the try, so one that throws undoes the handler's changes too.
        for (const Observer& observer : _observers) {
          observer(requestId, call, answer);
        }
      } else {
        account->state = state;
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "velmarsk-devserver: request {} is refused: {}\n", requestId, error.what());
      account->state = state;
      // A fresh answer also drops any data and pushes of the failed one.
      answer = {.status = kBadRequest};
    }
  }
  // From here on the connection's requests find their account by this id, without a device id in
  // the body.
  if (requestId == kLogin && answer.status == 0) {
    client.gameUid = account->gameUid;
  }
  _accounts.Save();

  // Pushes do not pass through Deliver, so they go out at once even while the reply to their
  // request is held.
  for (const Push& push : answer.before) {
    PushTo(client, push);
  }
  const std::string reply = Packet(requestId, &sequence, answer.status, answer.data);
  run.replies[sequence] = reply;
  run.lastSequence = std::max(run.lastSequence, number);
  Deliver(client, requestId, reply);
  for (const Push& push : answer.after) {
    PushTo(client, push);
  }
}

Account* GameRules::AccountOf(Client& client, int requestId, const Json& body) {
  if (requestId == kLogin) {
    const std::string deviceId = body.is_object() ? body.value("deviceId", "") : "";
    return deviceId.empty() ? nullptr : &_accounts.ForDevice(deviceId);
  }
  return client.gameUid ? _accounts.Find(*client.gameUid) : nullptr;
}

void GameRules::Deliver(Client& client, int requestId, const std::string& text) {
  // Only a reference comes in, so the list supplies the weak pointer to keep. A held reply
  // therefore does not keep its connection alive.
  if (_holding.contains(requestId)) {
    for (const std::weak_ptr<Client>& known : _clients) {
      if (known.lock().get() == &client) {
        _held[requestId].push_back({known, text});
      }
    }
    return;
  }
  client.Send(text);
}

void GameRules::PushTo(Client& client, const Push& push) {
  client.Send(Packet(push.id, nullptr, 0, push.data));
}

// A null sequence makes a push, which carries neither sequence nor status. The data travels as
// JSON text inside a string, empty for null. Text of 1024 bytes goes plain; from 1025 it is
// gzipped, put in Base64 and marked with "p": 1.
std::string GameRules::Packet(int id, const std::string* sequence, int status, const Json& data) const {
  Json packet = {{"c", id}};
  if (sequence) {
    packet["o"] = *sequence;
    packet["s"] = status;
  }
  const std::string text = data.is_null() ? "" : data.dump();
  if (text.size() > kCompressAbove) {
    packet["d"] = GzipBase64(text);
    packet["p"] = 1;
  } else {
    packet["d"] = text;
  }
  return packet.dump();
}

std::string GameRules::ServerList(const std::string& form) {
  if (_gameUrls.empty()) {
    throw Error("no game host is listening");
  }
  const std::string deviceId = FormField(form, "device_id");
  return Json{
      {"url", _gameUrls.front()},
      {"globalUrl", _gameUrls.front()},
      {"country", "US"},
      {"deviceId", deviceId.empty() ? "guest" : deviceId},
      {"serverId", 1},
  }
      .dump();
}

std::string GameRules::Control(const std::string& command, const std::string& text) {
  const Json body = Body(text);
  if (command == "push") {
    PushToAll({.id = body.at("c").get<int>(), .data = body.value("d", Json())});
  } else if (command == "hold") {
    _holding.insert(body.at("c").get<int>());
  } else if (command == "release") {
    Release(body.at("c").get<int>());
  } else if (command == "refuse") {
    _refusals[body.at("c").get<int>()] = body.at("s").get<int>();
  } else if (command == "cut") {
    CutAll();
  } else if (command == "clock") {
    _clockShift += body.at("seconds").get<int64_t>();
  } else if (command == "requests") {
    return Requests().dump();
  } else if (command != "stop") {
    throw Error("no control {}", command);
  }
  return "{}";
}

// The cursor moves past heartbeats too, so each call returns only what came since the one before.
// The log itself keeps everything.
Json GameRules::Requests() {
  Json taken = Json::array();
  for (; _requestsTaken < _requests.size(); ++_requestsTaken) {
    if (_requests[_requestsTaken].at("c") != kHeartbeat) {
      taken.push_back(_requests[_requestsTaken]);
    }
  }
  return taken;
}

void GameRules::PushToAll(const Push& push) {
  for (const std::weak_ptr<Client>& known : _clients) {
    if (const std::shared_ptr<Client> client = known.lock(); client && client->gameUid) {
      PushTo(*client, push);
    }
  }
}

void GameRules::Release(int requestId) {
  // Holding ends first, and the list is moved out as it is sent, in the order held; a second
  // release finds nothing.
  _holding.erase(requestId);
  for (const Held& held : std::exchange(_held[requestId], {})) {
    if (const std::shared_ptr<Client> client = held.client.lock()) {
      client->Send(held.text);
    }
  }
}

void GameRules::CutAll() {
  for (const std::weak_ptr<Client>& known : _clients) {
    if (const std::shared_ptr<Client> client = known.lock()) {
      client->Cut();
    }
  }
}

const Json& Call::Content(std::string_view name) const {
  // Static, because the function returns a reference that must outlive the call.
  static const Json none;
  if (!serverContent) {
    return none;
  }
  const auto found = serverContent->find(std::string(name));
  return found == serverContent->end() ? none : *found;
}

Json ReadServerContent(const std::filesystem::path& folder) {
  Json content = Json::object();
  if (!std::filesystem::is_directory(folder)) {
    return content;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // A folder lists its files in no fixed order; sorting makes a clash name the same file each
  // time.
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    // Parsing without exceptions gives a discarded value for broken text, which is no object
    // either, so the check below covers both cases and names the file.
    const Json part = Json::parse(ReadFile(file), nullptr, false);
    if (!part.is_object()) {
      throw Error("{} is not a JSON object", file.string());
    }
    for (const auto& [name, value] : part.items()) {
      if (content.contains(name)) {
        throw Error("{} names \"{}\" a second time", file.string(), name);
      }
      content[name] = value;
    }
  }
  return content;
}

}  // namespace velmarsk::devserver
