/*
 * Runs one HTTP listener and a set of WebSocket listeners as coroutines on a single io_context,
 * and hands what arrives to GameRules. The acceptors are bound while Network is constructed, so
 * the banner and the game URLs are known before Run starts accepting. Each game socket has a
 * reader, which passes messages to the rules, and a writer, which drains the queue that Send
 * fills. A stop control ends the io_context, and with it Run, once its reply has been written.
 */
#include "devserver/Network.h"

#include <deque>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "devserver/Client.h"
#include "devserver/GameRules.h"

namespace velmarsk::devserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using asio::awaitable;
using asio::use_awaitable;

constexpr std::string_view kListPath = "/serverlist/";
constexpr std::string_view kControlPath = "/control/";

// With port 0 the system picks a free port at the bind. These calls take no error code, so a port
// that cannot be bound throws out of the constructor.
tcp::acceptor Listen(asio::io_context& io, int port) {
  const tcp::endpoint loopback(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
  tcp::acceptor acceptor(io);
  acceptor.open(loopback.protocol());
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(loopback);
  acceptor.listen();
  return acceptor;
}

int PortOf(const tcp::acceptor& acceptor) {
  return acceptor.local_endpoint().port();
}

/// A game connection. Messages go out one at a time, in the order that they were queued.
class GameConnection : public Client, public std::enable_shared_from_this<GameConnection> {
 public:
  explicit GameConnection(tcp::socket socket) : _stream(std::move(socket)), _wake(_stream.get_executor()) {
    // The expiry is never reached in practice: a wait on this timer is ended by a cancel from
    // Send, Cut or Serve, not by time.
    _wake.expires_at(asio::steady_timer::time_point::max());
  }

  void Send(std::string text) override {
    _outbox.push_back(std::move(text));
    _wake.cancel();
  }

  // Closing the socket makes the pending read fail, which takes Serve to its end, where the rules
  // are told. Messages still in the queue are dropped.
  void Cut() override {
    _isCut = true;
    beast::error_code ignored;
    beast::get_lowest_layer(_stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(_stream).socket().close(ignored);
    _wake.cancel();
  }

  awaitable<void> Serve(GameRules& rules) {
    try {
      co_await _stream.async_accept(use_awaitable);
    } catch (const boost::system::system_error&) {
      co_return;  // Not a WebSocket client.
    }
    _stream.text(true);
    // Comes after the handshake, so a caller that fails it reaches neither Open nor Closed.
    rules.Open(shared_from_this());
    // The writer holds its own shared pointer, so the connection lives until both coroutines have
    // ended, whichever is first.
    asio::co_spawn(_stream.get_executor(), Write(shared_from_this()), asio::detached);
    beast::flat_buffer buffer;
    try {
      for (;;) {
        co_await _stream.async_read(buffer, use_awaitable);
        rules.Take(*this, beast::buffers_to_string(buffer.data()));
        // The read appends to the buffer; without this the next message would arrive with the last
        // one in front of it.
        buffer.consume(buffer.size());
      }
    } catch (const boost::system::system_error&) {
      // The game went away, or was cut off.
    }
    // Set before the cancel, so that the woken writer sees it and leaves its loop instead of
    // waiting again.
    _isCut = true;
    _wake.cancel();
    rules.Closed(*this);
  }

 private:
  static awaitable<void> Write(std::shared_ptr<GameConnection> self) {
    try {
      while (!self->_isCut) {
        if (self->_outbox.empty()) {
          beast::error_code woken;
          // A cancelled wait is the normal way to wake, so its error goes into a variable instead
          // of being thrown. The loop then checks both the flag and the queue again.
          co_await self->_wake.async_wait(asio::redirect_error(use_awaitable, woken));
          continue;
        }
        // Moved out of the queue first: the text must stay in place until the write is done, while
        // Send may add to the queue in the meantime.
        const std::string text = std::move(self->_outbox.front());
        self->_outbox.pop_front();
        co_await self->_stream.async_write(asio::buffer(text), use_awaitable);
      }
    } catch (const boost::system::system_error&) {
      // Nothing more can be written.
    }
  }

  websocket::stream<beast::tcp_stream> _stream;
  asio::steady_timer _wake;
  std::deque<std::string> _outbox;
  bool _isCut = false;
};

}  // namespace

class Network::Impl {
 public:
  Impl(GameRules& rules, const Ports& ports) : _rules(rules), _list(Listen(_io, ports.list)) {
    for (const int port : ports.games) {
      _games.push_back(Listen(_io, port));
    }
  }

  std::vector<std::string> GameUrls() const {
    std::vector<std::string> urls;
    for (const tcp::acceptor& game : _games) {
      urls.push_back(fmt::format("ws://127.0.0.1:{}", PortOf(game)));
    }
    return urls;
  }

  std::string Banner() const {
    std::string banner = fmt::format("list http://127.0.0.1:{}{} games", PortOf(_list), kListPath);
    for (const std::string& url : GameUrls()) {
      banner += " " + url;
    }
    return banner;
  }

  void Run() {
    _rules.SetGameUrls(GameUrls());
    asio::co_spawn(_io, AcceptWeb(), asio::detached);
    for (tcp::acceptor& game : _games) {
      // The coroutine keeps a reference into _games, which must therefore not grow after the
      // constructor.
      asio::co_spawn(_io, AcceptGames(game), asio::detached);
    }
    _io.run();
  }

 private:
  awaitable<void> AcceptWeb() {
    for (;;) {
      tcp::socket socket = co_await _list.async_accept(use_awaitable);
      asio::co_spawn(_io, ServeWeb(std::move(socket)), asio::detached);
    }
  }

  awaitable<void> ServeWeb(tcp::socket socket) {
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    try {
      for (;;) {
        http::request<http::string_body> request;
        co_await http::async_read(stream, buffer, request, use_awaitable);
        http::response<http::string_body> response = Answer(request);
        const bool keepAlive = response.keep_alive();
        co_await http::async_write(stream, response, use_awaitable);
        if (!keepAlive || _stopping) {
          break;
        }
      }
    } catch (const boost::system::system_error&) {
      // The caller hung up.
    }
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // Checked after the write, so the caller of the stop control gets its reply before Run
    // returns.
    if (_stopping) {
      _io.stop();
    }
  }

  // A path with neither prefix, or a list request that is not a POST, gets 404; an exception from
  // the rules becomes a 400 with its message. "/control/stop" gives the command "stop".
  http::response<http::string_body> Answer(const http::request<http::string_body>& request) {
    const std::string path(request.target());
    http::response<http::string_body> response(http::status::ok, request.version());
    response.set(http::field::content_type, "application/json");
    response.keep_alive(request.keep_alive());
    try {
      if (path.starts_with(kListPath) && request.method() == http::verb::post) {
        response.body() = _rules.ServerList(request.body());
      } else if (path.starts_with(kControlPath)) {
        const std::string command = path.substr(kControlPath.size());
        _stopping = command == "stop";
        response.body() = _rules.Control(command, request.body());
      } else {
        response.result(http::status::not_found);
        response.body() = R"({"error":"no such path"})";
      }
    } catch (const std::exception& error) {
      response.result(http::status::bad_request);
      response.body() = Json{{"error", error.what()}}.dump();
    }
    // Sets the length header from the body, so it has to follow the last change to the body.
    response.prepare_payload();
    return response;
  }

  awaitable<void> AcceptGames(tcp::acceptor& acceptor) {
    for (;;) {
      tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
      auto connection = std::make_shared<GameConnection>(std::move(socket));
      asio::co_spawn(
          _io, [connection, this]() -> awaitable<void> { co_await connection->Serve(_rules); }, asio::detached);
    }
  }

  GameRules& _rules;
  // Declared before the acceptors, which are built on it and must be destroyed before it.
  asio::io_context _io;
  tcp::acceptor _list;
  std::vector<tcp::acceptor> _games;
  bool _stopping = false;
};

Network::Network(GameRules& rules, const Ports& ports) : _impl(std::make_unique<Impl>(rules, ports)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Network::~Network() = default;

std::string Network::Banner() const {
  return _impl->Banner();
}

void Network::Run() {
  _impl->Run();
}

}  // namespace velmarsk::devserver
