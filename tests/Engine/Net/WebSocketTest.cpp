/*
 * Drives a WebSocket against a loopback peer and compares the whole sequence of its callbacks with
 * what is expected. The fixture turns each callback into a string in one list, then hands it to a
 * hook through which a test can throw, close or destroy the socket from inside the callback. Tests
 * change the settings or the peer's mode, connect, and run frames until the socket has ended. The
 * peer's own counts of messages, farewells and connections show the other end; they add up over
 * all connections of a test. Address parsing is tested apart, without a connection.
 */
#include "Engine/Net/WebSocket.h"
#include "Engine/Net/WebSocketAddress.h"
#include "Support/LoopbackSocketServer.h"
#include "Support/NetworkTest.h"

namespace velmarsk {

// GoogleTest finds this through argument-dependent lookup, which does not search the unnamed
// namespace below, so it has to stay outside.
static void PrintTo(LoopbackSocketServer::Scheme scheme, std::ostream* out) {
  *out << (scheme == LoopbackSocketServer::Scheme::Ws ? "Plain" : "Secure");
}

namespace {

using Mode = LoopbackSocketServer::Mode;
using Scheme = LoopbackSocketServer::Scheme;
using ::testing::StartsWith;

// Relies on the "error: " prefix that the OnError handler in Connect puts before the reason.
auto IsError(const std::string& reason) {
  return AllOf(StartsWith("error: "), HasSubstr(reason));
}

/// Every test runs with and without TLS.
class WebSocketTest : public NetworkTest, public ::testing::WithParamInterface<Scheme> {
 protected:
  // Replaces any earlier socket and empties the list, so one test can go through several
  // connections. The settings are read here; change them before the call.
  void Connect() {
    events.clear();
    socket = std::make_unique<WebSocket>(settings);
    socket->OnOpen = {this, [this] { Record("open"); }};
    socket->OnMessage = {this, [this](const std::string& text) { Record(text); }};
    socket->OnError = {this, [this](const std::string& reason) { Record("error: " + reason); }};
    socket->OnClosed = {this, [this] { Record("closed"); }};
  }

  // Waits for any event, not just "open", so that a failed connection shows up in the assertion at
  // once.
  void Open() {
    Connect();
    RunUntil([&] { return !events.empty(); });
    ASSERT_THAT(events, ElementsAre("open"));
  }

  /// All events of the socket, once it has ended.
  std::vector<std::string> RunToEnd() {
    // A callback may have reset the socket, which counts as ended too.
    RunUntil([&] { return !socket || socket->GetState() == WebSocket::State::Closed; });
    // Gives a surplus event after the end a few frames to show up in the list.
    RunFrames(3);
    return events;
  }

  // Notes the event before reacting, since the reaction may throw or destroy the socket.
  void Record(const std::string& event) {
    events.push_back(event);
    react(event);
  }

  // The order matters: the settings are built from the peer, and the socket, declared after it, is
  // destroyed before it.
  LoopbackSocketServer peer{GetParam()};
  WebSocketOptions settings{.url = peer.Url("/game?v=1"), .trustedCertificate = peer.Certificate()};
  std::unique_ptr<WebSocket> socket;
  std::vector<std::string> events;
  std::function<void(const std::string&)> react = [](const std::string&) {};
};

INSTANTIATE_TEST_SUITE_P(, WebSocketTest, ::testing::Values(Scheme::Ws, Scheme::Wss));

TEST_P(WebSocketTest, CarriesTextInOrderWithoutFocusAndPastACallbackThatThrows) {
  // No focus, a paused application and a time scale of 0 must not hold up the messages.
  application->SetFocus(false);
  application->SetPaused(true);
  Time::SetScale(0);
  peer.AnswerWith([&](const std::string& text) {
    peer.SendBinary("skipped");
    peer.SendText(text);
  });
  // The throw comes after Record has stored the text, so 雪 is still in the list and the messages
  // after it must follow.
  react = [](const std::string& event) { event == "雪" ? throw Error("cold") : void(); };
  Connect();
  socket->Send("too early");
  RunUntil([&] { return socket->IsOpen(); });

  // Besides the empty text, 300 bytes and 3 MiB lie beyond 125 and 65,535, the sizes at which a
  // WebSocket frame writes its length differently.
  const std::vector<std::string> texts{"", "雪", std::string(3 << 20, 'x'), std::string(300, 'y'), "last"};
  for (const std::string& text : texts) {
    socket->Send(text);
  }
  RunUntil([&] { return events.back() == "last"; });
  // Compares to a plain bool, so that a mismatch does not print the 3 MiB text.
  EXPECT_TRUE(peer.Messages() == texts);
  EXPECT_TRUE(std::vector(events.begin() + 1, events.end()) == texts);
  EXPECT_THAT(peer.Handshakes(), ElementsAre(StartsWith("GET /game?v=1 HTTP/1.1\r\nHost: 127.0.0.1:")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cold")));
}

TEST_P(WebSocketTest, EitherSideClosesAfterItsLastMessages) {
  Open();
  // The socket counts as open during "open" and "bye", and no longer when "closed" is reported.
  react = [&](const std::string& event) { EXPECT_EQ(socket->IsOpen(), event != "closed"); };
  peer.SendText("bye");
  peer.Close();
  EXPECT_THAT(RunToEnd(), ElementsAre("open", "bye", "closed"));
  RunUntil([&] { return peer.Farewells() == 1; });

  Open();
  // These answers follow the client's own Close and must not be delivered, while "a" and "b", sent
  // before it, must still arrive.
  peer.AnswerWith([&](const std::string&) { peer.SendText("unheard"); });
  socket->Send("a");
  socket->Send("b");
  socket->Close();
  socket->Close();
  socket->Send("too late");
  EXPECT_THAT(RunToEnd(), ElementsAre("open", "closed"));
  EXPECT_THAT(peer.Messages(), ElementsAre("a", "b"));
  EXPECT_EQ(peer.Farewells(), 2);

  // Closing before the connection is up reports "closed" without an "open" or an error.
  Connect();
  socket->Close();
  EXPECT_THAT(RunToEnd(), ElementsAre("closed"));
}

TEST_P(WebSocketTest, ARefusalIsAnErrorAndALaterSocketGetsThrough) {
  peer.SetMode(Mode::Refuse);
  // Only the last case reaches the peer. Its URL stays in the settings, so the Open below goes to
  // the same peer.
  const std::pair<std::string, std::string> cases[] = {
      {"ws://127.0.0.1:1/", "refused"}, {server.Url("/"), "not a ws://"}, {peer.Url(), "declined"}};
  for (const auto& [url, reason] : cases) {
    settings.url = url;
    Connect();
    EXPECT_THAT(RunToEnd(), ElementsAre(IsError(reason)));
  }
  peer.SetMode(Mode::Accept);
  Open();
}

TEST_P(WebSocketTest, GarbageAnOversizedMessageOrACutEndsInOneErrorAfterWhatCameBefore) {
  settings.maxMessageBytes = 10;
  // "just right" has exactly the 10 bytes allowed and "eleven long" has 11. The second raw case
  // sends a frame header without its payload, so the announced length alone has to be refused. The
  // empty reason for a cut accepts any error text.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { peer.SendRaw("\xff\xff garbage, and more garbage"); }, "WebSocket"},
      {[&] { peer.SendText("\xc3\x28"); }, "utf8"},
      {[&] { peer.SendText("eleven long"); }, "more than 10 bytes"},
      {[&] { peer.SendRaw("\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff"); }, "more than 10 bytes"},
      {[&] { peer.Cut(); }, ""},
  };
  for (const auto& [misbehave, reason] : cases) {
    Open();
    peer.SendText("just right");
    misbehave();
    EXPECT_THAT(RunToEnd(), ElementsAre("open", "just right", IsError(reason)));
    RunUntil([&] { return peer.OpenConnections() == 0; });
  }
}

TEST_P(WebSocketTest, PingsKeepAQuietConnectionAndAHangingServerIsGivenUpOn) {
  settings.pingSeconds = 0.25f;
  Open();
  RunUntil([&] { return peer.Pings() == 3; });
  peer.SetMode(Mode::Hang);
  EXPECT_THAT(RunToEnd(), ElementsAre("open", IsError("timeout")));

  // Pings this rare stay out of the way, so the next error comes from the half-second timeout
  // while connecting.
  settings.pingSeconds = 1000;
  settings.timeoutSeconds = 0.5f;
  Connect();
  EXPECT_THAT(RunToEnd(), ElementsAre(IsError("timed out")));

  peer.SetMode(Mode::Accept);
  Open();
  peer.SetMode(Mode::Hang);
  // A server that no longer answers the close still leads to "closed" and not to an error.
  socket->Close();
  EXPECT_THAT(RunToEnd(), ElementsAre("open", "closed"));
}

TEST_P(WebSocketTest, ACallbackMayDestroyOrCloseItsSocket) {
  peer.AnswerWith([&](const std::string&) {
    peer.SendText("a");
    peer.SendText("b");
    peer.Close();
  });
  // Unless "open" is itself the trigger, the socket then sends "go", which the peer answers with
  // "a", "b" and a close. Acting on "a" therefore has to suppress a "b" that is already on its
  // way.
  const auto runWith = [&](const std::string& trigger, std::function<void()> act) {
    react = [&](const std::string& event) {
      if (event == trigger) {
        act();
      } else if (event == "open") {
        socket->Send("go");
      }
    };
    Connect();
    return RunToEnd();
  };
  const auto destroy = [&] { socket.reset(); };
  const auto close = [&] { socket->Close(); };

  EXPECT_THAT(runWith("open", destroy), ElementsAre("open"));
  EXPECT_THAT(runWith("a", destroy), ElementsAre("open", "a"));
  EXPECT_THAT(runWith("closed", destroy), ElementsAre("open", "a", "b", "closed"));
  EXPECT_THAT(runWith("open", close), ElementsAre("open", "closed"));
  EXPECT_THAT(runWith("a", close), ElementsAre("open", "a", "closed"));
}

TEST_P(WebSocketTest, DestroyingHangsUpAtAnyStageAndStillTakesLeave) {
  Open();
  socket->Send("last words");
  socket.reset();
  RunUntil([&] { return peer.OpenConnections() == 0; });
  EXPECT_THAT(peer.Messages(), ElementsAre("last words"));
  EXPECT_EQ(peer.Farewells(), 1);

  for (int frames = 0; frames < 10; ++frames) {
    Connect();
    // The predicate turns true on call frames + 1, so the ten rounds destroy the socket at ten
    // different points of connecting.
    RunUntil([left = frames]() mutable { return left-- == 0; });
    socket.reset();
  }
  RunUntil([&] { return peer.OpenConnections() == 0; });
}

// A suite of its own, because the checks need TLS and the tests of the base suite run for both
// schemes.
class SecureWebSocketTest : public WebSocketTest {};
INSTANTIATE_TEST_SUITE_P(, SecureWebSocketTest, ::testing::Values(Scheme::Wss));

TEST_P(SecureWebSocketTest, RejectsAnUntrustedCertificateAndOneForAnotherHost) {
  const std::string port = peer.Url().substr(peer.Url().rfind(':'));
  // The second and third URLs lead to the same machine under a name and an IPv6-mapped address
  // that the certificate does not list.
  const std::pair<WebSocketOptions, std::string> cases[] = {
      {{.url = peer.Url()}, "self-signed"},
      {{.url = "wss://localhost" + port, .trustedCertificate = peer.Certificate()}, "hostname mismatch"},
      {{.url = "wss://[::ffff:127.0.0.1]" + port, .trustedCertificate = peer.Certificate()}, "IP address mismatch"},
  };
  for (const auto& [unsafe, reason] : cases) {
    settings = unsafe;
    Connect();
    EXPECT_THAT(RunToEnd(), ElementsAre(IsError(reason)));
  }
  EXPECT_THAT(peer.Handshakes(), IsEmpty());
}

TEST(WebSocketAddressTest, ReadsOnlyWsAndWss) {
  // The right side reads host, port, authority and target; empty means refused. The port defaults
  // to 80 or 443, the fragment is dropped, and IPv6 brackets stay only in the authority.
  const std::pair<std::string, std::string> cases[] = {
      {"ws://game.test", "game.test 80 game.test /"},
      {"WSS://game.test/a?b=c#d", "game.test 443 game.test /a?b=c"},
      {"wss://[::1]:9000/a", "::1 9000 [::1]:9000 /a"},
      {"", ""},
      {"ws://", ""},
      {"game.test:80", ""},
      {"https://game.test", ""},
      {"ws://game.test:70000", ""},
      {"ws://user:secret@game.test", ""},
      {"ws://game.test/\r\nCookie: x", ""},
  };
  for (const auto& [url, parts] : cases) {
    const auto read = WebSocketAddress::Read(url);
    EXPECT_EQ(read ? fmt::format("{} {} {} {}", read->host, read->port, read->authority, read->target) : "", parts);
  }
}

}  // namespace
}  // namespace velmarsk
