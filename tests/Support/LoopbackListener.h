#pragma once

#include <memory>
#include <string>

struct bio_st;
struct ssl_ctx_st;

namespace velmarsk {

/// What the test servers stand on: a listening socket on a free port of 127.0.0.1, with or without TLS.
class LoopbackListener {
 public:
  using Stream = std::unique_ptr<bio_st, void (*)(bio_st*)>;

  /// A secure one makes itself a certificate for 127.0.0.1, which nobody trusts.
  explicit LoopbackListener(bool isSecure);
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  ~LoopbackListener();

  /// Makes writing to a client that has hung up fail instead of ending the process, for the calling thread and those
  /// that it starts.
  static void IgnoreBrokenPipes();

  int Socket() const { return _socket; }
  /// `plainScheme` gains an "s" when the listener is secure.
  std::string Url(const std::string& plainScheme, const std::string& path) const;
  /// As PEM text.
  const std::string& Certificate() const { return _certificate; }
  /// The bytes of an accepted connection, which stays the caller's to close.
  Stream OpenStream(int connection) const;

 private:
  void MakeCertificate();

  int _socket = -1;
  int _port = 0;
  std::shared_ptr<ssl_ctx_st> _tls;
  std::string _certificate;
};

}  // namespace velmarsk
