/*
 * Answers HTTP requests with replies that the test has set, one request to a connection. One
 * thread accepts, and each connection gets a thread that reads the request, records it, finds the
 * reply by path and sends it. The replies and the recorded requests are shared with the test under
 * one mutex. Shutting the listening socket down ends the accepting, after which the remaining
 * connections are cut and their threads joined.
 */
#include "Support/LoopbackServer.h"

#include <openssl/bio.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

constexpr int kSlicesPerSecond = 100;

// Reads byte by byte so as to take nothing beyond the end: the head leaves the body in the stream.
// The test comes before the first read, so a body of length 0 reads nothing.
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
  // The rest begins like " 12\r\n": stoul skips the space and stops at the line's end, giving 12.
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
  // The length announced is that of the full body even when `cutAfter` shortens it, so the client
  // can tell: of 10 bytes cut after 4, it is promised 10.
  Write(stream, fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n", reply.status,
                            reply.body.size(), location));

  const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(reply.body.size()));
  // At 5000 bytes a second this is 50 bytes every 10 ms. Below 100 a slice is one byte and the
  // pause grows: 50 ms at 20 bytes a second.
  const size_t slice = reply.bytesPerSecond > 0 ? std::max(1, reply.bytesPerSecond / kSlicesPerSecond) : body.size();
  for (size_t sent = 0; sent < body.size() && Write(stream, body.substr(sent, slice)); sent += slice) {
    if (reply.bytesPerSecond > 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 * slice / reply.bytesPerSecond));
    }
  }
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme) : _listener(scheme == Scheme::Https) {
  // Started here and not in the initializer list, because the mutex and the replies are declared
  // after `_acceptor` and would not exist yet.
  _acceptor = std::thread(&LoopbackServer::AcceptAll, this);
}

LoopbackServer::~LoopbackServer() {
  // Makes the waiting accept fail, which ends the loop in AcceptAll.
  shutdown(_listener.Socket(), SHUT_RDWR);
  _acceptor.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_mutex);
  _replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return _listener.Url("http", path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::AcceptAll() {
  LoopbackListener::IgnoreBrokenPipes();

  // Descriptors are closed only after the loop, so no number comes back while its thread is still
  // in the map. Assigning over a joinable thread would end the process.
  std::map<int, std::thread> connections;
  for (int connection = 0; (connection = accept(_listener.Socket(), nullptr, nullptr)) >= 0;) {
    ++_openConnections;
    connections[connection] = std::thread([this, connection] {
      Answer(connection);
      shutdown(connection, SHUT_RDWR);
      --_openConnections;
    });
  }
  for (auto& [connection, thread] : connections) {
    // Wakes a thread that still waits for its client, so that the join returns.
    shutdown(connection, SHUT_RDWR);
    thread.join();
    close(connection);
  }
}

void LoopbackServer::Answer(int connection) {
  const LoopbackListener::Stream stream = _listener.OpenStream(connection);
  if (const std::optional<Request> request = ReadRequest(stream.get())) {
    // ReplyTo returns a copy and has let go of the lock by now, so a slow reply holds up no one
    // else.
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
