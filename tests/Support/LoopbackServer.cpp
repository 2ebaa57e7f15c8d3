#include "Support/LoopbackServer.h"

#include <csignal>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

constexpr int kSlicesPerSecond = 100;

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* pointer, Free free) {
  return {pointer, free};
}

template <class IsWhole>
std::optional<std::string> ReadUntil(BIO* stream, IsWhole isWhole) {
  std::string text;
  for (char byte = 0; !isWhole(text); text += byte) {
    if (BIO_read(stream, &byte, 1) != 1) {
      return std::nullopt;
    }
  }
  return text;
}

std::optional<LoopbackServer::Request> ReadRequest(BIO* stream) {
  constexpr std::string_view kLength = "Content-Length:";
  const auto head = ReadUntil(stream, [](const std::string& text) { return text.ends_with("\r\n\r\n"); });
  if (!head) {
    return std::nullopt;
  }
  const size_t lengthAt = head->find(kLength);
  const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(head->substr(lengthAt + kLength.size()));
  const auto body = ReadUntil(stream, [length](const std::string& text) { return text.size() == length; });
  const std::vector<std::string_view> words = SplitWords(*head);
  return LoopbackServer::Request{std::string(words.at(0)), std::string(words.at(1)), body.value_or("")};
}

bool Write(BIO* stream, std::string_view bytes) {
  return BIO_write(stream, bytes.data(), static_cast<int>(bytes.size())) == std::ssize(bytes);
}

void Send(BIO* stream, const LoopbackServer::Reply& reply) {
  const std::string location = reply.location.empty() ? "" : fmt::format("Location: {}\r\n", reply.location);
  Write(stream, fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n", reply.status,
                            reply.body.size(), location));

  const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(reply.body.size()));
  const size_t slice = reply.bytesPerSecond > 0 ? std::max(1, reply.bytesPerSecond / kSlicesPerSecond) : body.size();
  for (size_t sent = 0; sent < body.size() && Write(stream, body.substr(sent, slice)); sent += slice) {
    if (reply.bytesPerSecond > 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 * slice / reply.bytesPerSecond));
    }
  }
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme) : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
    throw Error("cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  if (scheme == Scheme::Https) {
    MakeCertificate();
  }
  _acceptor = std::thread(&LoopbackServer::AcceptAll, this);
}

LoopbackServer::~LoopbackServer() {
  shutdown(_listener, SHUT_RDWR);
  _acceptor.join();
  close(_listener);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_mutex);
  _replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::MakeCertificate() {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  _tls = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(_tls.get(), certificate.get());
  SSL_CTX_use_PrivateKey(_tls.get(), key.get());

  const auto pem = Own(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(pem.get(), certificate.get());
  _certificate.resize(BIO_pending(pem.get()));
  BIO_read(pem.get(), _certificate.data(), static_cast<int>(_certificate.size()));
}

void LoopbackServer::AcceptAll() {
  // Writing to a client that has hung up must fail, not end the process. The threads started here inherit the mask.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  std::map<int, std::thread> connections;
  for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
    ++_openConnections;
    connections[connection] = std::thread([this, connection] {
      Answer(connection);
      shutdown(connection, SHUT_RDWR);
      --_openConnections;
    });
  }
  for (auto& [connection, thread] : connections) {
    shutdown(connection, SHUT_RDWR);
    thread.join();
    close(connection);
  }
}

void LoopbackServer::Answer(int connection) {
  BIO* plain = BIO_new_socket(connection, BIO_NOCLOSE);
  const auto stream = Own(_tls ? BIO_push(BIO_new_ssl(_tls.get(), /*client=*/0), plain) : plain, BIO_free_all);
  if (const std::optional<Request> request = ReadRequest(stream.get())) {
    Send(stream.get(), ReplyTo(*request));
  }
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const Request& request) {
  const std::lock_guard lock(_mutex);
  _requests.push_back(request);
  const auto found = _replies.find(request.path);
  return found == _replies.end() ? Reply{.status = 404} : found->second;
}

}  // namespace velmarsk
