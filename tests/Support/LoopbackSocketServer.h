#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Support/LoopbackListener.h"

namespace velmarsk {

/// A WebSocket server on a free port of 127.0.0.1, on a thread of its own. It speaks the protocol by hand, so that it
/// can also break it. What it is told to send goes to every client whose handshake it has accepted by then.
class LoopbackSocketServer {
 public:
  enum class Scheme { Ws, Wss };

  enum class Mode {
    Accept,
    /// Answers new handshakes with status 503.
    Refuse,
    /// Lets clients connect, but neither reads from nor writes to any of them.
    Hang,
  };

  /// With Wss it makes itself a certificate for 127.0.0.1, which nobody trusts.
  explicit LoopbackSocketServer(Scheme scheme = Scheme::Ws);
  ~LoopbackSocketServer();

  std::string Url(const std::string& path = "/") const { return _listener.Url("ws", path); }
  /// As PEM text.
  const std::string& Certificate() const { return _listener.Certificate(); }

  void SetMode(Mode mode);
  /// `answer` gets each message from now on, on the server's thread, and may call the server.
  void AnswerWith(std::function<void(const std::string&)> answer);

  void SendText(std::string_view text);
  void SendBinary(std::string_view bytes);
  /// Puts bytes on the wire as they are, without a frame around them.
  void SendRaw(std::string_view bytes);
  /// Takes leave of the clients as the protocol asks.
  void Close();
  /// Hangs up on the clients without a word, after what has been sent so far.
  void Cut();

  /// What all clients have sent, in order.
  std::vector<std::string> Messages() const;
  /// The head of each handshake request, refused ones included.
  std::vector<std::string> Handshakes() const;
  int OpenConnections() const;
  int Pings() const;
  /// How many closing frames have arrived.
  int Farewells() const;

 private:
  struct Client;

  void Step();
  void Serve(Client& client);
  void TakeHandshake(Client& client);
  bool TakeFrame(Client& client);

  LoopbackListener _listener;

  mutable std::recursive_mutex _mutex;
  Mode _mode = Mode::Accept;
  std::function<void(const std::string&)> _answer;
  std::list<Client> _clients;
  std::vector<std::string> _messages;
  std::vector<std::string> _handshakes;
  int _pings = 0;
  int _farewells = 0;

  std::jthread _thread;
};

}  // namespace velmarsk
