/*
 * Plays the server's side of a connection and uses markers, not delays, to know when the other
 * side has caught up. Each packet to the game is followed by a marker push, whose handler counts
 * it. To read the game's requests, the game is made to send a marker request, which is then looked
 * for among the server's messages. Both rest on the order that one socket keeps. Connect comes
 * first, since it registers the counting handler.
 */
#include "Support/GameServerTest.h"

#include <set>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Net/NetReciver.h"
#include "Game/Net/ResponseRegister.h"

namespace velmarsk {
namespace {

/// A request that no feature sends. The server here never answers it: it only marks a point in the traffic.
constexpr RequestId kMarkerRequest = RequestId::SET_UNLOCK;
/// A packet that no server sends, which marks a point in what the game has taken.
constexpr auto kMarkerPush = static_cast<ResponseId>(99'999);

/// The game's handlers, and one that counts the marker pushes.
class MarkingRegister : public ResponseRegister {
 public:
  explicit MarkingRegister(int& marks) : _marks(marks) {}

  void Regist() override {
    ResponseRegister::Regist();
    Add(kMarkerPush, std::make_unique<Counter>(_marks));
  }

 private:
  // Counts in the fixture's own member through a reference, which is how the wait in Send sees the
  // marker arrive.
  struct Counter : ResponseBase {
    explicit Counter(int& marks) : count(marks) {}
    void Handler(const ISocketPack& /*pack*/) override { ++count; }
    int& count;
  };

  int& _marks;
};

/// Each once: a login of the same account sends the waiting ones again.
int CountMarkers(const std::vector<std::string>& messages) {
  std::set<std::string> markers;
  for (const std::string& message : messages) {
    const Json pack = Json::parse(message);
    if (pack["c"] == static_cast<int>(kMarkerRequest)) {
      // A request that is sent again carries the same "o", so the set holds it once.
      markers.insert(pack["o"].get<std::string>());
    }
  }
  return static_cast<int>(markers.size());
}

}  // namespace

void GameServerTest::Connect() {
  Start();
  NetManager::Instance().Init();
  // The handlers are registered before the socket opens, so that the first packet already finds
  // them.
  NetReciver::Instance().Init(std::make_unique<MarkingRegister>(_marksTaken));
  Open();
}

void GameServerTest::Open() {
  NetManager& net = NetManager::Instance();
  if (net.IsOpen()) {
    return;
  }
  bool isOpen = false;
  EventCenter::Instance().On(EventId::START_LOGIN, {this, [&isOpen] { isOpen = true; }});
  net.Connect(game.Url());
  RunUntil([&] { return isOpen; }, 0);
  // The listener writes to a local variable, so it must be gone before this returns.
  EventCenter::Instance().Clear(EventId::START_LOGIN);
}

void GameServerTest::LogIn(const Json& data) {
  // "d" is JSON written as text inside the packet, not a nested object. "o" is null because this
  // answers no request.
  Send({{"c", ResponseId::LOGIN}, {"o", nullptr}, {"s", 0}, {"d", JsonTool::ToText(data)}});
}

Json GameServerTest::StoreLogin(const Json& changes) {
  Json login = {{"gameUid", "881909813"},
                {"items", Json::array()},
                {"energy", {{{"freeTimes", 0}, {"buyTimes", 0}}}},
                {"shopDaily", {{"refreshTime", 0}, {"goods", Json::array()}}},
                {"shopLimit", Json::array()},
                {"advertisements", Json::array()},
                {"shopChests", Json::array()}};
  // Objects merge member by member, but an array is replaced whole: {"shopDaily": {"refreshTime":
  // 5}} keeps the empty "goods".
  login.merge_patch(changes);
  return login;
}

void GameServerTest::Send(const Json& packet) {
  game.SendText(JsonTool::ToText(packet));
  game.SendText(JsonTool::ToText({{"c", kMarkerPush}}));
  ++_marksSent;
  // The marker went out after the packet, so once the counts are equal the game has handled the
  // packet as well.
  RunUntil([&] { return _marksTaken == _marksSent; }, 0);
}

void GameServerTest::ReplyTo(RequestId id, int status, const Json& data, bool latest) {
  const ISocketPackRequest* request = nullptr;
  for (const ISocketPackRequest& cached : NetManager::Instance().CachePacks()) {
    // With two cached requests of this id, `latest` lets the second replace the first; otherwise
    // the first stays.
    if (cached.pack.c == static_cast<int>(id) && (latest || !request)) {
      request = &cached;
    }
  }
  if (!request) {
    throw Error("no request {} waits", static_cast<int>(id));
  }
  Send(
      {{"c", id}, {"o", *request->pack.o}, {"s", status}, {"d", data.is_null() ? data : Json(JsonTool::ToText(data))}});
}

void GameServerTest::Answer(RequestId id, const Json& body, const Json& data) {
  // Searching from the back finds the latest request with this body. None at all is an error, as
  // in ReplyTo.
  const auto waiting = NetManager::Instance().CachePacks() | std::views::reverse;
  const auto request = std::ranges::find_if(
      waiting, [&](const auto& cached) { return cached.pack.c == static_cast<int>(id) && cached.pack.p == body; });
  if (request == waiting.end()) {
    throw Error("no request {} with {} waits", static_cast<int>(id), body.dump());
  }
  Send({{"c", id}, {"o", *request->pack.o}, {"s", 0}, {"d", data.is_null() ? data : Json(JsonTool::ToText(data))}});
}

void GameServerTest::Push(ResponseId id, const Json& data) {
  Send({{"c", id}, {"o", nullptr}, {"d", JsonTool::ToText(data)}});
}

std::vector<std::string> GameServerTest::TakeRequests() {
  // The traffic of one socket keeps its order, so once the server has the marker it has all that came before.
  NetManager::Instance().Send(kMarkerRequest);
  const int markers = ++_markersSent;
  // The server's messages are never cleared here, so the count is a running total: the third call
  // waits for three different markers.
  RunUntil([&] { return CountMarkers(game.Messages()) >= markers; }, 0);

  const std::vector<std::string> messages = game.Messages();
  std::vector<std::string> requests;
  // The position moves past markers too, so the next call begins after the last message seen here.
  for (; _requestsTaken < messages.size(); ++_requestsTaken) {
    const Json pack = Json::parse(messages[_requestsTaken]);
    if (pack["c"] != static_cast<int>(kMarkerRequest)) {
      requests.push_back(fmt::format("{} {}", pack["c"].get<int>(), JsonTool::ToText(pack["p"])));
    }
  }
  return requests;
}

}  // namespace velmarsk
