/*
 * Speaks the server's side of WebSocket on one thread, which takes a step about every millisecond.
 * A step accepts at most one client, then lets each read, handle its handshake or frames and
 * write, and drops those that are done. Calls from the test only queue bytes or change state under
 * the same mutex, so their effect reaches the clients with a later step. A client normally goes
 * from handshake to open to done, with a closing stage between when the server says goodbye first.
 */
#include "Support/LoopbackSocketServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmarsk {
namespace {

enum class Opcode { Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// Marks a frame as the end of its message; every message here is a single frame.
constexpr int kFinalBit = 0x80;
/// In place of a length, these say that it follows in two bytes or in eight.
constexpr size_t kShortLength = 126;
constexpr size_t kLongLength = 127;
constexpr size_t kMaskSize = 4;
constexpr size_t kSliceSize = 1 << 14;
// Status 1000, high byte first: 0x03e8.
constexpr std::string_view kNormalClosure = "\x03\xe8";

int LengthBytes(size_t marker) {
  return marker == kLongLength ? 8 : marker == kShortLength ? 2 : 0;
}

// A server's frames carry no mask. 5 bytes have the marker 5; 300 bytes have 126 and then 01 2c;
// 70000 bytes have 127 and then eight bytes of length.
std::string Frame(Opcode opcode, std::string_view payload) {
  const size_t marker = payload.size() > 0xffff ? kLongLength : std::min(payload.size(), kShortLength);
  std::string frame{static_cast<char>(kFinalBit | static_cast<int>(opcode)), static_cast<char>(marker)};
  for (int i = LengthBytes(marker) - 1; i >= 0; --i) {
    frame += static_cast<char>(payload.size() >> (8 * i));
  }
  return frame.append(payload);
}

/// Takes a client's frame off `bytes` if it is all there. Our client never splits a message over several.
std::optional<std::pair<Opcode, std::string>> Unframe(std::string& bytes) {
  if (bytes.size() < 2) {
    return std::nullopt;
  }
  // The top bit only says that a mask follows, which a client's frame must have, so the mask's
  // size is always counted in.
  const size_t marker = bytes[1] & 0x7f;
  const size_t maskAt = 2 + LengthBytes(marker);
  size_t length = marker < kShortLength ? marker : 0;
  // Stops at the bytes that are there. If the length itself is incomplete, the check below fails
  // whatever was read, as the mask is missing too.
  for (size_t i = 2; i < std::min(maskAt, bytes.size()); ++i) {
    length = length << 8 | static_cast<unsigned char>(bytes[i]);
  }
  // A masked "Hi" needs 2 + 0 + 4 + 2 = 8 bytes. With fewer, nothing is taken and the next step
  // tries again.
  if (bytes.size() < maskAt + kMaskSize + length) {
    return std::nullopt;
  }
  const auto opcode = static_cast<Opcode>(bytes[0] & 0x0f);
  std::string payload = bytes.substr(maskAt + kMaskSize, length);
  for (size_t i = 0; i < length; ++i) {
    payload[i] ^= bytes[maskAt + i % kMaskSize];
  }
  // Takes off this frame alone, as the next may already follow it.
  bytes.erase(0, maskAt + kMaskSize + length);
  return std::pair(opcode, std::move(payload));
}

// Proves that the handshake was understood: the client's key with the standard's fixed text
// appended, hashed with SHA-1 and written as Base64. The 20 bytes of the hash become 28 characters
// and a terminating zero, which fit the 40 of `proof`.
std::string AcceptanceOf(const std::string& head) {
  constexpr std::string_view kField = "Sec-WebSocket-Key: ";
  const size_t keyAt = head.find(kField) + kField.size();
  const std::string salted =
      head.substr(keyAt, head.find('\r', keyAt) - keyAt) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
  char proof[2 * SHA_DIGEST_LENGTH];
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(proof), digest, SHA_DIGEST_LENGTH);
  return fmt::format(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
      "{}\r\n\r\n",
      proof);
}

}  // namespace

// One connection and its buffers. It owns the descriptor, which the stream leaves open.
struct LoopbackSocketServer::Client {
  /// A client that is done is dropped once `outgoing` is written.
  enum class Stage { Handshake, Open, Closing, Done };

  Client(int connection, const LoopbackListener& listener) : socket(connection), stream(listener.OpenStream(socket)) {
    const int on = 1;
    // Sends small frames at once instead of holding them back to join them.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  }

  ~Client() {
    // The stream goes before the socket, because freeing a TLS stream still writes to it.
    stream.reset();
    close(socket);
  }

  /// Returns whether the client is still there.
  bool Read() {
    char slice[kSliceSize];
    for (int count = 0; (count = BIO_read(stream.get(), slice, kSliceSize)) > 0;) {
      incoming.append(slice, count);
    }
    // The socket does not block, so a read without bytes means either "nothing yet", which may be
    // retried, or that the client is gone.
    return BIO_should_retry(stream.get());
  }

  void Write() {
    while (!unfinished.empty() || !outgoing.empty()) {
      if (unfinished.empty()) {
        // Only a new batch moves over, once the last is written in full. Frames queued meanwhile
        // wait in `outgoing`.
        unfinished.swap(outgoing);
      }
      const int count = BIO_write(stream.get(), unfinished.data(), static_cast<int>(unfinished.size()));
      if (count <= 0 && BIO_should_retry(stream.get())) {
        return;
      }
      // A failure that cannot be retried throws the batch away, so a lost client's buffers still
      // run empty and it can be dropped.
      unfinished.erase(0, count > 0 ? count : unfinished.size());
    }
  }

  int socket;
  LoopbackListener::Stream stream;
  Stage stage = Stage::Handshake;
  std::string incoming;
  std::string outgoing;
  /// TLS wants a write that could not finish repeated from the same address, so nothing is appended to this.
  std::string unfinished;
};

LoopbackSocketServer::LoopbackSocketServer(Scheme scheme) : _listener(scheme == Scheme::Wss) {
  _thread = std::jthread([this](std::stop_token stop) {
    LoopbackListener::IgnoreBrokenPipes();
    while (!stop.stop_requested()) {
      Step();
      // Sleeps without the lock, which gives the test's calls their turn.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The clients are freed on this thread because it is the one that blocks SIGPIPE.
    const std::lock_guard lock(_mutex);
    _clients.clear();  // Freeing a TLS stream writes to it.
  });
}

// The destructor of the jthread asks the loop to stop and joins it.
LoopbackSocketServer::~LoopbackSocketServer() = default;

void LoopbackSocketServer::SetMode(Mode mode) {
  const std::lock_guard lock(_mutex);
  _mode = mode;
}

void LoopbackSocketServer::AnswerWith(std::function<void(const std::string&)> answer) {
  const std::lock_guard lock(_mutex);
  _answer = std::move(answer);
}

void LoopbackSocketServer::SendText(std::string_view text) {
  SendRaw(Frame(Opcode::Text, text));
}

void LoopbackSocketServer::SendBinary(std::string_view bytes) {
  SendRaw(Frame(Opcode::Binary, bytes));
}

void LoopbackSocketServer::SendRaw(std::string_view bytes) {
  const std::lock_guard lock(_mutex);
  for (Client& client : _clients) {
    // Clients that are still shaking hands or already closing get nothing.
    if (client.stage == Client::Stage::Open) {
      client.outgoing += bytes;
    }
  }
}

void LoopbackSocketServer::Close() {
  const std::lock_guard lock(_mutex);
  for (Client& client : _clients) {
    if (client.stage == Client::Stage::Open) {
      client.outgoing += Frame(Opcode::Close, kNormalClosure);
      // Nothing more is queued by SendRaw after the close frame. The client is done when its own
      // close frame arrives or it hangs up.
      client.stage = Client::Stage::Closing;
    }
  }
}

// Drops the clients without a close frame, at the end of a later step.
void LoopbackSocketServer::Cut() {
  const std::lock_guard lock(_mutex);
  for (Client& client : _clients) {
    client.stage = Client::Stage::Done;
  }
}

std::vector<std::string> LoopbackSocketServer::Messages() const {
  const std::lock_guard lock(_mutex);
  return _messages;
}

std::vector<std::string> LoopbackSocketServer::Handshakes() const {
  const std::lock_guard lock(_mutex);
  return _handshakes;
}

int LoopbackSocketServer::OpenConnections() const {
  const std::lock_guard lock(_mutex);
  // Counts clients in every stage, those still shaking hands included.
  return static_cast<int>(_clients.size());
}

int LoopbackSocketServer::Pings() const {
  const std::lock_guard lock(_mutex);
  return _pings;
}

int LoopbackSocketServer::Farewells() const {
  const std::lock_guard lock(_mutex);
  return _farewells;
}

void LoopbackSocketServer::Step() {
  const std::lock_guard lock(_mutex);
  if (pollfd waiting{_listener.Socket(), POLLIN}; poll(&waiting, 1, 0) > 0) {
    _clients.emplace_back(accept4(_listener.Socket(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC), _listener);
  }
  // While hanging, connections are still accepted, but nothing is read from them or written to
  // them.
  if (_mode != Mode::Hang) {
    for (Client& client : _clients) {
      Serve(client);
    }
  }
  // Write leaves `unfinished` empty only when `outgoing` is empty too, so checking the one is
  // enough for a client just served.
  _clients.remove_if(
      [](const Client& client) { return client.stage == Client::Stage::Done && client.unfinished.empty(); });
}

void LoopbackSocketServer::Serve(Client& client) {
  const bool isThere = client.Read();
  if (client.stage == Client::Stage::Handshake && client.incoming.ends_with("\r\n\r\n")) {
    TakeHandshake(client);
  }
  while ((client.stage == Client::Stage::Open || client.stage == Client::Stage::Closing) && TakeFrame(client)) {
  }
  client.Write();
  // Comes last, so that what a client sent before it hung up is still handled.
  if (!isThere) {
    client.stage = Client::Stage::Done;
  }
}

void LoopbackSocketServer::TakeHandshake(Client& client) {
  // Emptying `incoming` lets the first frame start at its first byte. A refused handshake is
  // recorded as well.
  const std::string& head = _handshakes.emplace_back(std::exchange(client.incoming, {}));
  const bool accepts = _mode == Mode::Accept;
  client.outgoing = accepts ? AcceptanceOf(head) : "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n";
  client.stage = accepts ? Client::Stage::Open : Client::Stage::Done;
}

bool LoopbackSocketServer::TakeFrame(Client& client) {
  const auto frame = Unframe(client.incoming);
  if (!frame) {
    return false;
  }
  const auto& [opcode, payload] = *frame;
  if (opcode == Opcode::Text) {
    _messages.push_back(payload);
    // Runs on the server's thread within the lock that Step holds. Calling a copy keeps the
    // function alive even if `_answer` is replaced meanwhile.
    if (const auto answer = _answer) {
      answer(payload);
    }
  } else if (opcode == Opcode::Ping) {
    ++_pings;
    client.outgoing += Frame(Opcode::Pong, payload);
  } else if (opcode == Opcode::Close) {
    ++_farewells;
    // An open client began the goodbye and gets its payload back. A closing one has just answered
    // ours, so nothing more is sent.
    if (std::exchange(client.stage, Client::Stage::Done) == Client::Stage::Open) {
      client.outgoing += Frame(Opcode::Close, payload);
    }
  }
  return true;
}

}  // namespace velmarsk
