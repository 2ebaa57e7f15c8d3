#pragma once

#include <optional>
#include <string>

namespace velmarsk::devserver {

/// One game connection, as the rules see it: a place to send packets to, and whom it has logged in as.
class Client {
 public:
  virtual ~Client() = default;

  /// Queues one text message.
  virtual void Send(std::string text) = 0;
  /// Drops the connection without a closing handshake, as a broken line would.
  virtual void Cut() = 0;

  /// The account of the last accepted login on this connection.
  std::optional<std::string> gameUid;
  /// Whether a login has come on this connection yet; the first one tells a new run of the game from a reconnection.
  bool hasAskedToLogIn = false;
};

}  // namespace velmarsk::devserver
