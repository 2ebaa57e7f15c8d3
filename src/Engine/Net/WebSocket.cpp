#include "Engine/Net/WebSocket.h"

#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "Engine/Base/Error.h"
#include "Engine/Base/Routines.h"
#include "Engine/Net/WebSocketAddress.h"

namespace velmarsk {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using ErrorCode = boost::system::error_code;
using RealClock = std::chrono::steady_clock;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;
using Endpoints = asio::ip::tcp::resolver::results_type;

/// A server that never stops sending must not hold up the frame.
constexpr std::chrono::milliseconds kMostWorkPerFrame(2);
/// These run however busy the machine is: enough for a last message and the closing frame.
constexpr int kAssuredHandlers = 16;

RealClock::duration RealSeconds(float seconds) {
  return std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<float>(seconds));
}

/// A look-up cannot be interrupted, so it runs on a thread that nobody waits for. Asio's own would be joined.
std::future<Endpoints> LookUp(const WebSocketAddress& address) {
  std::packaged_task<Endpoints()> task([address] {
    asio::io_context context;
    ErrorCode error;
    const Endpoints found = asio::ip::tcp::resolver(context).resolve(address.host, address.port, error);
    return error ? throw Error("cannot find {}: {}", address.host, error.message()) : found;
  });
  std::future<Endpoints> result = task.get_future();
  std::thread(std::move(task)).detach();
  return result;
}

/// A byte stream with or without TLS, in the shape that Beast asks for. Beast is slow to compile, and behind this one
/// type it is compiled once, and TLS once instead of for each of its operations.
class Transport {
 public:
  using executor_type = Executor;
  using Done = std::function<void(ErrorCode, size_t)>;

  explicit Transport(asio::io_context& context) : _socket(context.get_executor()) {}

  /// Calls `done` once the server has proved to be `host`, or has failed to.
  void Secure(const std::string& host, const std::string& trustedCertificate, std::function<void(ErrorCode)> done) {
    asio::ssl::context settings(asio::ssl::context::tls_client);
    settings.set_verify_mode(asio::ssl::verify_peer);
    if (!trustedCertificate.empty()) {
      settings.add_certificate_authority(asio::buffer(trustedCertificate));
    }
    // The system's folder of authorities is read on demand. Loading its bundle instead would take several frames.
    Require(SSL_CTX_set_default_verify_dir(settings.native_handle()));
    SSL* tls = _tls.emplace(_socket, settings).native_handle();
    Require(SSL_set_min_proto_version(tls, TLS1_2_VERSION));
    if (!X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str())) {
      Require(SSL_set1_host(tls, host.c_str()));
      Require(SSL_set_tlsext_host_name(tls, host.c_str()));
    }
    _tls->async_handshake(asio::ssl::stream_base::client, std::move(done));
  }

  std::string Describe(ErrorCode error) {
    const long verdict = _tls ? SSL_get_verify_result(_tls->native_handle()) : X509_V_OK;
    return verdict == X509_V_OK ? error.message()
                                : fmt::format("bad certificate: {}", X509_verify_cert_error_string(verdict));
  }

  Executor get_executor() { return _socket.get_executor(); }
  Socket& next_layer() { return _socket; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    const auto buffer = FirstFilled<asio::mutable_buffer>(buffers);
    Done done = Share(std::forward<Handler>(handler));
    _tls ? _tls->async_read_some(buffer, std::move(done)) : _socket.async_read_some(buffer, std::move(done));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    const auto buffer = FirstFilled<asio::const_buffer>(buffers);
    Done done = Share(std::forward<Handler>(handler));
    _tls ? _tls->async_write_some(buffer, std::move(done)) : _socket.async_write_some(buffer, std::move(done));
  }

  /// The closing frames have said all there is to say, so there is no need to wait for the server to hang up.
  template <class Handler>
  friend void async_teardown(beast::role_type, Transport& transport, Handler&& handler) {
    asio::post(transport.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
  }

 private:
  static void Require(long succeeded) {
    if (!succeeded) {
      throw Error("cannot set up TLS");
    }
  }

  template <class Buffer, class Buffers>
  static Buffer FirstFilled(const Buffers& buffers) {
    for (const Buffer buffer : beast::buffers_range_ref(buffers)) {
      if (buffer.size() > 0) {
        return buffer;
      }
    }
    return {};
  }

  /// Beast's handlers cannot be copied, which std::function insists on.
  template <class Handler>
  static Done Share(Handler handler) {
    return
        [held = std::make_shared<Handler>(std::move(handler))](ErrorCode error, size_t size) { (*held)(error, size); };
  }

  Socket _socket;
  std::optional<asio::ssl::stream<Socket&>> _tls;
};

}  // namespace

struct WebSocket::Event {
  enum class Kind { Opened, Message, Failed, Closed };

  Kind kind;
  std::string text;
};

/// The protocol's side of a socket. It only records events, so no game code ever runs inside Asio. Its handlers run
/// in Poll alone and are dropped with the context, which is why they may hold `this`.
class WebSocket::Connection {
 public:
  explicit Connection(WebSocketOptions options) : _options(std::move(options)) { StartDeadline(); }

  /// Does the work that is ready, and gives what has happened since the last call.
  std::vector<Event> Poll() {
    try {
      if (!_hasEnded) {
        Advance();
      }
    } catch (const std::exception& error) {
      End(Event::Kind::Failed, error.what());
    }
    return std::exchange(_events, {});
  }

  void Send(std::string text) {
    _outgoing.push_back(std::move(text));
    WriteNext();
  }

  void Close() {
    if (!_hasOpened) {
      End(Event::Kind::Closed);
      return;
    }
    _isLeaving = true;
    StartDeadline();
    WriteNext();
  }

 private:
  void Advance() {
    if (!_address) {
      Start();
    }
    if (_endpoints.valid() && _endpoints.wait_for(RealClock::duration::zero()) == std::future_status::ready) {
      Connect(_endpoints.get());
    }
    RunHandlers();
    if (_deadline && RealClock::now() > *_deadline) {
      throw Error("timed out after {} s", _options.timeoutSeconds);
    }
  }

  void RunHandlers() {
    _context.restart();
    const auto limit = RealClock::now() + kMostWorkPerFrame;
    for (int count = 1; !_hasEnded && _context.poll_one() > 0; ++count) {
      if (count >= kAssuredHandlers && RealClock::now() > limit) {
        return;
      }
    }
  }

  void Start() {
    _address = WebSocketAddress::Read(_options.url);
    if (!_address) {
      throw Error("not a ws:// or wss:// address");
    }
    _endpoints = LookUp(*_address);
  }

  void Connect(const Endpoints& endpoints) {
    Socket& socket = _stream.next_layer().next_layer();
    asio::async_connect(socket, endpoints, [this, &socket](ErrorCode error, const auto&) {
      Check(error);
      socket.set_option(asio::ip::tcp::no_delay(true));
      _address->isSecure ? Secure() : Handshake();
    });
  }

  void Secure() {
    _stream.next_layer().Secure(_address->host, _options.trustedCertificate, [this](ErrorCode error) {
      Check(error);
      Handshake();
    });
  }

  void Handshake() {
    using Settings = beast::websocket::stream_base;
    _stream.set_option(Settings::timeout{.handshake_timeout = Settings::none(),
                                         .idle_timeout = RealSeconds(2 * _options.pingSeconds),
                                         .keep_alive_pings = true});
    _stream.read_message_max(_options.maxMessageBytes);
    _stream.auto_fragment(false);
    _stream.async_handshake(_address->authority, _address->target, [this](ErrorCode error) {
      Check(error);
      _hasOpened = true;
      _deadline.reset();
      _events.push_back({Event::Kind::Opened});
      ReadNext();
    });
  }

  void ReadNext() {
    _stream.async_read(_incoming, [this](ErrorCode error, size_t size) {
      if (error == beast::websocket::error::closed) {
        End(Event::Kind::Closed);
        return;
      }
      if (error == beast::websocket::error::message_too_big) {
        throw Error("the server sent a message of more than {} bytes", _options.maxMessageBytes);
      }
      Check(error);
      if (_stream.got_text()) {
        _events.push_back({Event::Kind::Message, std::string(static_cast<const char*>(_incoming.data().data()), size)});
      }
      _incoming.clear();
      ReadNext();
    });
  }

  /// After a failed write nothing more is written. The read that is always under way ends the connection: it still
  /// gets what the server said last, and knows whether the end was meant.
  void WriteNext() {
    if (_isWriting || _hasEnded) {
      return;
    }
    if (!_outgoing.empty()) {
      _isWriting = true;
      _stream.async_write(asio::buffer(_outgoing.front()), [this](ErrorCode error, size_t) {
        _outgoing.pop_front();
        _isWriting = error.failed();
        WriteNext();
      });
    } else if (_isLeaving) {
      _isWriting = true;
      _stream.async_close(beast::websocket::close_code::normal, [this](ErrorCode) { End(Event::Kind::Closed); });
    }
  }

  /// The error passes through the context to Poll.
  void Check(ErrorCode error) {
    if (error) {
      throw Error("{}", _stream.next_layer().Describe(error));
    }
  }

  void StartDeadline() { _deadline = RealClock::now() + RealSeconds(_options.timeoutSeconds); }

  void End(Event::Kind kind, std::string reason = {}) {
    if (!std::exchange(_hasEnded, true)) {
      _events.push_back({kind, std::move(reason)});
    }
  }

  const WebSocketOptions _options;
  std::optional<WebSocketAddress> _address;
  std::future<Endpoints> _endpoints;
  /// Set while opening and while closing.
  std::optional<RealClock::time_point> _deadline;
  std::vector<Event> _events;
  std::deque<std::string> _outgoing;
  beast::flat_buffer _incoming;
  bool _hasOpened = false;
  bool _isWriting = false;
  bool _isLeaving = false;
  bool _hasEnded = false;

  asio::io_context _context;
  beast::websocket::stream<Transport, /*deflateSupported=*/false> _stream{_context};
};

WebSocket::WebSocket(WebSocketOptions options) : _connection(std::make_unique<Connection>(std::move(options))) {
  Routines::Start(this, Pump());
}

WebSocket::~WebSocket() {
  Close();
  if (_connection) {
    _connection->Poll();
  }
}

void WebSocket::Send(std::string text) {
  if (IsOpen()) {
    _connection->Send(std::move(text));
  }
}

void WebSocket::Close() {
  if (_state == State::Connecting || _state == State::Open) {
    _state = State::Closing;
    _connection->Close();
  }
}

Task<> WebSocket::Pump() {
  const Lifetime self = this;
  while (_connection) {
    co_await Wait::Frame();
    const std::vector<Event> events = _connection->Poll();
    for (const Event& event : events) {
      Deliver(event);
      if (!self.IsAlive()) {
        co_return;
      }
    }
  }
}

void WebSocket::Deliver(const Event& event) {
  if (event.kind == Event::Kind::Opened) {
    if (_state == State::Connecting) {
      _state = State::Open;
      OnOpen.CallGuarded("socket opened");
    }
  } else if (event.kind == Event::Kind::Message) {
    if (IsOpen()) {
      OnMessage.CallGuarded("socket message", event.text);
    }
  } else {
    const bool wasMeant = event.kind == Event::Kind::Closed || _state == State::Closing;
    _state = State::Closed;
    _connection.reset();
    wasMeant ? OnClosed.CallGuarded("socket closed") : OnError.CallGuarded("socket error", event.text);
  }
}

}  // namespace velmarsk
