/*
 * Runs the connection as a loop of socket events and timers. Connect makes a socket, whose opening
 * resets the attempt count, starts the heartbeat and raises START_LOGIN;
 * checkHistoryPacksAfterLogin, called once the login is through, settles whether waiting requests
 * are sent again or dropped. Send puts each request in _cachePacks, and Dispatch takes it out when
 * a packet with the same "o" arrives. Heartbeats travel through the same cache, so a lost one is
 * found by looking there. A lost line leads through AddAutoConnect or SendHeartPack to Reconnect,
 * which builds a new socket.
 */
#include "Core/Net/NetManager.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Core/GameHooks.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetReciver.h"
#include "Core/Net/SocketCore.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Net/WebSocket.h"

namespace velmarsk {
namespace {

// Compared with > before the attempt is counted, so counts 0 to 15 pass, which makes 16 attempts.
constexpr int reconnectMaxAttemps = 15;
constexpr float kReconnectDelaySeconds = 5;
constexpr float kHeartbeatCheckSeconds = 1;
constexpr int64_t kMillisecondsPerSecond = 1000;

bool IsHeartbeat(const ISocketPack& pack) {
  return pack.c == static_cast<int>(RequestId::NO_QUEUE_HEART);
}

void ClearTimer(std::optional<int>& tag) {
  if (tag) {
    TimerManager::ClearTimer(*tag);
    tag.reset();
  }
}

}  // namespace

// Defined here because destroying _socket needs the complete WebSocket, which the header only
// declares.
NetManager::NetManager() = default;
NetManager::~NetManager() = default;

void NetManager::Init() {
  EventCenter::Instance().On(EventId::ON_APPLICATION_PAUSE, {this, &NetManager::OnPause});
  EventCenter::Instance().On<int64_t>(EventId::ON_APPLICATION_RESUME, {this, &NetManager::OnResume});
}

void NetManager::Perge() {
  EventCenter::Instance().Off(EventId::ON_APPLICATION_PAUSE, {this, &NetManager::OnPause});
  EventCenter::Instance().Off<int64_t>(EventId::ON_APPLICATION_RESUME, {this, &NetManager::OnResume});
}

void NetManager::Connect(std::string host) {
  const auto& alternateHost = GameHooks::Instance().alternateHost;
  const std::string alternate = alternateHost ? alternateHost() : "";
  if (alternate.empty()) {
    _host = std::move(host);
  } else {
    _host = alternate;
  }
  // The address is already replaced at this point, so a later Reconnect uses it even though the
  // open socket stays.
  if (IsOpen()) {
    return;
  }
  WebSocketOptions options;
  options.url = _host;
  options.maxMessageBytes = SocketCore::LARGEST_MESSAGE;
  _socket = std::make_unique<WebSocket>(std::move(options));  // The old socket's events end with it.
  _socket->OnOpen = {this, &NetManager::OnOpen};
  _socket->OnMessage = {this, &NetManager::OnMessage};
  _socket->OnError = {this, &NetManager::OnError};
  _socket->OnClosed = {this, &NetManager::OnClosed};
}

void NetManager::Close() {
  RemoveAutoConnectTimeout();
  StopHeartbeat();
  // Read before the reset, so that NET_CLOSED is raised only for a line that was open.
  const bool wasOpen = IsOpen();
  _socket.reset();
  if (wasOpen) {
    EventCenter::Instance().Emit(EventId::NET_CLOSED);
  }
}

void NetManager::Dispose() {
  _reconnectOnCloseEnabled = false;
  Close();
}

bool NetManager::IsOpen() const {
  return _socket && _socket->IsOpen();
}

void NetManager::Reconnect() {
  if (IsOpen() || _reconnectAttemps > reconnectMaxAttemps) {
    return;
  }
  ++_reconnectAttemps;
  // Cancels a pending automatic attempt and drops the old socket. NET_CLOSED is not raised, as
  // that socket is not open.
  Close();
  Connect(_host);
}

bool NetManager::AwaitsServer() const {
  if (!_socket) {
    return false;
  }
  return _socket->GetState() == WebSocket::State::Connecting || (_socket->IsOpen() && !_cachePacks.empty());
}

void NetManager::Send(RequestId id, Json body, ReplyAction success) {
  // Cached before sending: DoSend skips the packet while the socket is still connecting or closed,
  // and the cached request can go out after a login.
  ISocketPackRequest& request = _cachePacks.emplace_back();
  request.pack.c = static_cast<int>(id);
  request.pack.o = std::to_string(GetNextGid());
  request.pack.p = body.is_null() ? Json::object() : std::move(body);
  request.reqTime = request.sendTime = TimerManager::TimeStampMil();
  request.success = std::move(success);
  DoSend(request.pack);
}

int NetManager::GetNextGid() {
  constexpr int kGidCount = 100'000'000;
  return std::exchange(_nextGid, (_nextGid + 1) % kGidCount);
}

void NetManager::DoSend(const ISocketPack& pack) {
  if (_socket && !_socket->IsOpen()) {
    return;
  }
  if (_socket) {
    _socket->Send(JsonTool::SerializeObject(pack));
  }
  _lastSendTime = TimerManager::TimeStampMil();
}

void NetManager::checkHistoryPacksAfterLogin(const std::string& uid) {
  // Before the first login the optional is empty and so differs from every uid.
  if (std::exchange(_cacheUserId, uid) != uid) {
    _cachePacks.clear();
    _waitHearbeatResult = false;  // A heartbeat dropped here is never answered, and would hold back all later ones.
  }
  trySendHistoryPacks();
}

void NetManager::trySendHistoryPacks() {
  for (ISocketPackRequest& request : _cachePacks) {
    // The packet keeps its "o", so a reply to either sending finds the request.
    DoSend(request.pack);
    ++request.sendNum;
    request.sendTime = TimerManager::TimeStampMil();
  }
}

void NetManager::OnMessage(const std::string& message) {
  ISocketPack pack;
  const bool isPacket = Guard("dropped a message of the server", [&] { pack = ISocketPack::Read(message); });
  if (isPacket && pack.c != static_cast<int>(ResponseId::ERROR_ID)) {
    Dispatch(pack);
  }
}

void NetManager::Dispatch(const ISocketPack& pack) {
  // A push has no "o" while every cached request has one, so a push matches nothing.
  const auto isAnswered = [&](const ISocketPackRequest& request) { return request.pack.o == pack.o; };
  ReplyAction success;
  int requestId = pack.c;  // A reply names its request by "o" alone, so its own "c" may be another.
  if (pack.o) {
    const auto request = std::ranges::find_if(_cachePacks, isAnswered);
    if (request == _cachePacks.end()) {
      // Such as the second reply to a request that was sent again after a login, which is no fault of anyone's.
      Log::Info("dropped the reply {} to request {}, which waits for none", *pack.o, pack.c);
      return;
    }
    success = request->success;  // A copy, because the login's handler may empty the cache.
    requestId = request->pack.c;
  }

  Guard(fmt::format("the handler of packet {}", pack.c), [&] { NetReciver::Instance().OnMessage(pack); });

  // Searched again, since the handler may have sent or cleared requests and so invalidated the
  // first iterator.
  if (const auto request = std::ranges::find_if(_cachePacks, isAnswered); request != _cachePacks.end()) {
    if (IsHeartbeat(request->pack)) {
      _waitHearbeatResult = false;
    }
    _cachePacks.erase(request);
  }
  // Runs after the erase and on the copy, so the callback may itself send requests, and it is
  // still called if the handler emptied the cache.
  success.CallGuarded(fmt::format("the reply to request {}", requestId), pack);
}

void NetManager::OnOpen() {
  _reconnectAttemps = 0;
  RemoveAutoConnectTimeout();
  StartHeartbeat();
  EventCenter::Instance().Emit(EventId::START_LOGIN);
}

void NetManager::OnError(const std::string& reason) {
  Log::Warning("no connection to the game server: {}", reason);
  // NET_CLOSED thus comes before NET_CONNECT_FAILED, and a failed attempt schedules the next one
  // unless reconnecting is off.
  OnClosed();
  EventCenter::Instance().Emit<std::string>(EventId::NET_CONNECT_FAILED, reason);
}

void NetManager::OnClosed() {
  StopHeartbeat();
  EventCenter::Instance().Emit(EventId::NET_CLOSED);
  if (_reconnectOnCloseEnabled) {
    AddAutoConnect();
  }
}

void NetManager::OnPause() {
  _reconnectOnCloseEnabled = false;
}

void NetManager::OnResume(int64_t /*secondsAway*/) {
  _reconnectOnCloseEnabled = true;
  // Comes before SendHeartPack because it renews the send times; otherwise a heartbeat sent before
  // a long pause would count as lost at once.
  StartHeartbeat();
  SendHeartPack();
  if (_socket && _socket->GetState() == WebSocket::State::Closed) {
    AddAutoConnect();  // The line was lost during the pause, and no further event will say so.
  }
}

void NetManager::StartHeartbeat() {
  // Keeps a single timer when the heartbeat is already running, as it may be on resume.
  StopHeartbeat();
  for (ISocketPackRequest& request : _cachePacks) {
    request.sendTime = TimerManager::TimeStampMil();
  }
  if (!_host.empty()) {
    _heartbeatTimerHandler =
        TimerManager::Register(kHeartbeatCheckSeconds, {this, &NetManager::SendHeartPack}, TimerManager::kEndless);
  }
}

void NetManager::StopHeartbeat() {
  ClearTimer(_heartbeatTimerHandler);
}

void NetManager::SendHeartPack() {
  if (!IsOpen()) {
    return;
  }
  const int64_t idleTime = TimerManager::TimeStampMil() - _lastSendTime;
  if (IsHeartbeatLost()) {
    Close();
    Reconnect();
  } else if (!_waitHearbeatResult && idleTime > SocketCore::IDLE_INTERVAL * kMillisecondsPerSecond) {
    // Stays set until the heartbeat is answered or dropped, so only one waits at a time.
    _waitHearbeatResult = true;
    Send(RequestId::NO_QUEUE_HEART);
  }
}

// Requests other than heartbeats may wait for any time without counting as a lost line.
bool NetManager::IsHeartbeatLost() const {
  const int64_t lostIfSentBy = TimerManager::TimeStampMil() - SocketCore::IDLE_OVER * kMillisecondsPerSecond;
  return _waitHearbeatResult && std::ranges::any_of(_cachePacks, [&](const ISocketPackRequest& request) {
           return IsHeartbeat(request.pack) && request.sendTime <= lostIfSentBy;
         });
}

void NetManager::AddAutoConnect() {
  // Only one attempt is pending at a time, so an error followed by a close does not schedule two.
  if (_autoConnectTimeoutHandler) {
    return;
  }
  const auto reconnect = [this] {
    // The timer has fired, so its tag is cleared before the Close inside Reconnect would try to
    // cancel it.
    _autoConnectTimeoutHandler.reset();
    Reconnect();
  };
  _autoConnectTimeoutHandler = TimerManager::Register(kReconnectDelaySeconds, {this, reconnect});
}

void NetManager::RemoveAutoConnectTimeout() {
  ClearTimer(_autoConnectTimeoutHandler);
}

}  // namespace velmarsk
