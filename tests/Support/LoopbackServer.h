#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Support/LoopbackListener.h"

namespace velmarsk {

/// A web server on a free port of 127.0.0.1, on threads of its own. A path that it has not been given answers 404.
class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  struct Reply {
    std::string body;
    int status = 200;
    /// The target of a redirect.
    std::string location;
    /// In real time; 0 for as fast as it goes.
    int bytesPerSecond = 0;
    /// Hangs up after this many bytes of the body.
    std::optional<size_t> cutAfter;
  };

  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };

  /// With Https it makes itself a certificate for 127.0.0.1, which nobody trusts.
  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// A path begins with "/" and is matched as it is sent, escapes included.
  void Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path) const;
  /// As PEM text.
  const std::string& Certificate() const { return _listener.Certificate(); }

  std::vector<Request> Requests() const;
  int OpenConnections() const { return _openConnections; }

 private:
  void AcceptAll();
  void Answer(int connection);
  Reply ReplyTo(const Request& request);

  LoopbackListener _listener;
  std::atomic<int> _openConnections = 0;
  std::thread _acceptor;

  mutable std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::vector<Request> _requests;
};

}  // namespace velmarsk
