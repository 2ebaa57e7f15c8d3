#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Net/ISocketPackRequest.h"
#include "Core/Net/RequestId.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

class WebSocket;

/// The one connection to the game server. It numbers each request and keeps it until its reply arrives, sends a
/// heartbeat when idle, and reconnects when the line is lost.
///
///     NetManager::Instance().Send(RequestId::GET_MAIL, {{"type", 1}}, {this, &MailController::OnMails});
///
/// Only a login opens the socket. Until then, and in an offline game for good, requests wait and get no reply.
class NetManager : public Singleton<NetManager> {
 public:
  NetManager();
  ~NetManager() override;

  /// Starts and stops following the application's pauses.
  void Init();
  void Perge();

  /// Does nothing more than remember the address while a socket is open. Raises START_LOGIN when the new one opens.
  void Connect(std::string host);
  void Close();
  /// Closes, and does not reconnect until the application next resumes.
  void Dispose();
  void SetAutoReconnectOnClose(bool enabled) { _reconnectOnCloseEnabled = enabled; }
  bool IsOpen() const;
  /// Whatever its state.
  bool HasSocket() const { return _socket != nullptr; }
  /// A connection is being made, or an open one has requests that wait for their replies.
  bool AwaitsServer() const;
  /// Gives up after 16 attempts in a row.
  void Reconnect();

  /// A null body is sent as an empty object. `success` is skipped once its owner is gone, so whatever the reply grants
  /// belongs in a model's callback, not a window's.
  void Send(RequestId id, Json body = nullptr, ReplyAction success = nullptr);

  /// Sends the waiting requests again if `uid` is the account of the last login. Otherwise, and so at the first login
  /// too, drops them without their callbacks.
  void checkHistoryPacksAfterLogin(const std::string& uid);

  /// The requests that wait for a reply, oldest first.
  const std::vector<ISocketPackRequest>& CachePacks() const { return _cachePacks; }

  /// Takes one message of the server: first to the handler of its id, then to the request that it answers.
  void OnMessage(const std::string& message);

 private:
  int GetNextGid();
  void DoSend(const ISocketPack& pack);
  void trySendHistoryPacks();
  void Dispatch(const ISocketPack& pack);

  void OnOpen();
  void OnError(const std::string& reason);
  void OnClosed();
  void OnPause();
  void OnResume(int64_t secondsAway);

  void StartHeartbeat();
  void StopHeartbeat();
  void SendHeartPack();
  bool IsHeartbeatLost() const;

  void AddAutoConnect();
  void RemoveAutoConnectTimeout();

  std::unique_ptr<WebSocket> _socket;
  std::string _host;
  int _nextGid = 0;
  std::vector<ISocketPackRequest> _cachePacks;
  /// The account of the last login.
  std::optional<std::string> _cacheUserId;

  std::optional<int> _heartbeatTimerHandler;
  /// Unix milliseconds.
  int64_t _lastSendTime = 0;
  bool _waitHearbeatResult = false;

  std::optional<int> _autoConnectTimeoutHandler;
  int _reconnectAttemps = 0;
  bool _reconnectOnCloseEnabled = true;
};

}  // namespace velmarsk
