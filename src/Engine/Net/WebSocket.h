#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Engine/Base/Action.h"
#include "Engine/Base/Task.h"

namespace velmarsk {

struct WebSocketOptions {
  /// "ws://..." or "wss://...". What WebSocketAddress cannot read ends in OnError.
  std::string url;
  /// Real seconds that opening may take, from the name look-up to the end of the handshake. Closing gets as many.
  float timeoutSeconds = 15;
  /// A server that has been silent for about this many real seconds is pinged, and after as many again given up on.
  float pingSeconds = 15;
  /// A longer incoming message is an error.
  size_t maxMessageBytes = 4 << 20;
  /// PEM text of a further authority to trust, for a server of one's own. Certificates are always verified.
  std::string trustedCertificate;
};

/// One connection that carries text messages. It starts to open when it is made, and ends with either OnError or
/// OnClosed, once; to connect again, make another. Nothing here waits for the network.
///
/// Events are raised by the frame loop, in order, and never from inside a call to the socket. A callback may close or
/// destroy the socket, and what it throws is logged.
class WebSocket : public Tracked {
 public:
  /// Keeps in step with the events: a socket is open from OnOpen on, and closed by the time of its last event.
  enum class State { Connecting, Open, Closing, Closed };

  explicit WebSocket(WebSocketOptions options);
  /// Sends what can go at once, hangs up, and raises no further event.
  ~WebSocket() override;

  State GetState() const { return _state; }
  bool IsOpen() const { return _state == State::Open; }

  /// Queues one message of UTF-8 text. Does nothing unless the socket is open.
  void Send(std::string text);
  /// Takes leave of the server after the queued messages. The only event that follows is OnClosed.
  void Close();

  Action OnOpen;
  /// Binary messages are skipped.
  ActionOf<const std::string&> OnMessage;
  /// Why the connection could not be made, or broke.
  ActionOf<const std::string&> OnError;
  /// Either side has closed the connection on purpose.
  Action OnClosed;

 private:
  class Connection;
  struct Event;

  Task<> Pump();
  void Deliver(const Event& event);

  /// Null once closed.
  std::unique_ptr<Connection> _connection;
  State _state = State::Connecting;
};

}  // namespace velmarsk
