/*
 * Runs the NetManager singleton against a loopback server and checks how requests are numbered,
 * cached, answered, resent and kept alive. The fixture counts openings from an event and losses
 * from a log line, while callbacks note what they hear in one list, so tests see order as well as
 * content. Waits for the network pass no game time and RunSeconds moves the heartbeat and
 * reconnect timers; mixing the two would let a slow socket set off a timer.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Net/NetReciver.h"
#include "Core/Net/SocketCore.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Support/LoopbackSocketServer.h"
#include "Support/NetworkTest.h"
#include "devserver/Packing.h"

namespace velmarsk {
namespace {

using ::testing::Not;
using ::testing::SizeIs;

class NetManagerTest : public NetworkTest {
 protected:
  struct Forwarder : ResponseBase {
    void Handler(const ISocketPack& pack) override { action(pack); }
    ReplyAction action;
  };

  // A loss is counted from the wording of its log line, so rewording the text that begins with "no
  // conn" would leave AwaitLoss waiting for a count that cannot come.
  NetManagerTest() {
    Net().Init();
    EventCenter::Instance().On(EventId::START_LOGIN, {this, [this] { ++opens; }});
    Log::Listeners() += {this, [this](Log::Level, std::string_view text) { losses += text.starts_with("no conn"); }};
  }

  static NetManager& Net() { return NetManager::Instance(); }

  static void Handle(ResponseId id, ReplyAction action) {
    auto handler = std::make_unique<Forwarder>();
    handler->action = std::move(action);
    auto registry = std::make_unique<ReciverBase>();
    registry->Add(id, std::move(handler));
    NetReciver::Instance().Init(std::move(registry));
  }

  /// A callback that adds its name and the packet's data to `heard`.
  ReplyAction Note(std::string name) {
    return {this, [this, name = std::move(name)](const ISocketPack& pack) { heard.push_back(name + pack.DataText()); }};
  }

  // These wait for the network while the game's time stands still.

  void AwaitOpen(int count) {
    RunUntil([&] { return opens == count; }, 0);
  }
  void AwaitSent(size_t count) {
    RunUntil([&] { return game.Messages().size() >= count; }, 0);
  }
  void AwaitHeard(size_t count) {
    RunUntil([&] { return heard.size() >= count; }, 0);
  }
  void AwaitNoneWaiting() {
    RunUntil([&] { return Net().CachePacks().empty(); }, 0);
  }
  void AwaitLoss(int count) {
    RunUntil([&] { return losses == count; }, 0);
  }

  void Open() {
    Net().Connect(game.Url());
    AwaitOpen(opens + 1);
  }

  /// Each packet that the server has got, as "c/o".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const std::string& message : game.Messages()) {
      const Json pack = Json::parse(message);
      sent.push_back(fmt::format("{}/{}", pack["c"].get<int>(), pack["o"].get<std::string>()));
    }
    return sent;
  }

  LoopbackSocketServer game;
  int opens = 0;
  int losses = 0;
  std::vector<std::string> heard;
};

TEST_F(NetManagerTest, NumbersRequestsAndKeepsEachUntilItsReply) {
  // Sent before there is a line, this request takes number 0 but does not reach the server, even
  // once the line opens. It is the one still cached at the end.
  Net().Send(RequestId::REVIVE, nullptr, Note("offline"));
  Open();
  Net().Send(RequestId::GET_MAIL, {{"type", 2}}, Note("mail"));
  Net().Send(RequestId::HANG_REWARD_GET, nullptr, Note("patrol"));
  AwaitSent(2);
  EXPECT_THAT(game.Messages(), ElementsAre(R"({"$id":"1","c":921,"d":null,"o":"1","p":{"type":2},"s":null})",
                                           R"({"$id":"1","c":1807,"d":null,"o":"2","p":{},"s":null})"));

  game.SendText(R"({"o":"2","s":7,"c":1807,"d":"[1]"})");  // Out of order, and refused.
  game.SendText(R"({"c":1807,"o":"2","d":"[2]"})");
  // A reply with code -1 is not heard and leaves request 1 waiting, or the next message would find
  // no callback.
  game.SendText(R"({"c":-1,"o":"1","d":"[3]"})");
  // With p at 1, d is gzip in base64, and the callback gets the unpacked text.
  game.SendText(R"({"c":921,"o":"1","p":1,"d":"H4sIAAAAAAACA6tWykvMTVWyUnravPXphh1KtQBp0h1FEQAAAA=="})");
  AwaitHeard(2);
  EXPECT_THAT(heard, ElementsAre("patrol[1]", R"(mail{"name":"僵尸"})"));
  ASSERT_THAT(Net().CachePacks(), SizeIs(1));
  EXPECT_EQ(Net().CachePacks()[0].pack.o, "0");
}

TEST_F(NetManagerTest, TheHandlerHearsPushesAndComesBeforeTheCallback) {
  Handle(ResponseId::LOGIN, Note("handler"));
  Open();
  Net().Send(RequestId::LOGIN, nullptr, Note("callback"));
  std::vector<std::string> log;
  const Tracked listener;
  Log::Listeners() += {&listener, [&](Log::Level, std::string_view text) { log.emplace_back(text); }};
  // A number that nothing waits for keeps the message from the handler too and only logs a line. A
  // null number marks a push, which the handler hears without any request.
  game.SendText(R"({"c":1,"o":"99","d":"stray"})");
  game.SendText(R"({"c":1,"o":null,"p":0,"d":"1"})");
  game.SendText(R"({"c":1,"o":"0","d":"2"})");
  game.SendText(R"({"c":1,"o":"0","d":"again"})");
  AwaitHeard(3);
  RunUntil([&] { return log.size() == 2; }, 0);
  EXPECT_THAT(heard, ElementsAre("handler1", "handler2", "callback2"));
  EXPECT_THAT(log, ElementsAre(HasSubstr("reply 99 to request 1"), HasSubstr("reply 0 to request 1")));
}

TEST_F(NetManagerTest, SurvivesGarbageAndFailingCallbacks) {
  // Each entry must cost exactly one error and leave request 0 waiting, although several name it.
  // Among them are fields of the wrong type, a p of 1 without usable data, and 100,000 nested
  // brackets that never close.
  const std::string garbage[] = {"",
                                 "not json",
                                 "[1]",
                                 R"({"c":"one","o":"0"})",
                                 R"({"c":1,"o":{}})",
                                 R"({"c":1,"o":"0","p":"1"})",
                                 R"({"c":1,"o":"0","p":1})",
                                 R"({"c":1,"o":"0","p":1,"d":"bm90IGd6aXA="})",
                                 std::string(100'000, '[')};
  Handle(ResponseId::LOGIN, [](const ISocketPack&) { throw Error("bad handler"); });
  Open();
  Net().Send(RequestId::LOGIN, nullptr, [](const ISocketPack&) { throw Error("bad callback"); });
  Net().Send(RequestId::REVIVE, nullptr, [](const ISocketPack&) { throw Error("bad revive"); });
  for (const std::string& message : garbage) {
    game.SendText(message);
  }
  // This one reply brings two errors, since the callback runs even after the handler has thrown.
  // With the error from request 1 that makes 9 + 3 = 12, and a throwing callback still takes its
  // request out of the cache.
  game.SendText(R"({"c":1,"o":"0"})");
  game.SendText(R"({"c":921,"o":"1"})");
  AwaitNoneWaiting();

  const std::vector<std::string> errors = TakeErrors();
  ASSERT_THAT(errors, SizeIs(std::size(garbage) + 3));
  EXPECT_THAT(errors.end()[-3], HasSubstr("bad handler"));
  EXPECT_THAT(errors.end()[-2], HasSubstr("bad callback"));
  EXPECT_THAT(errors.back(), HasSubstr("the reply to request 403: bad revive"));
  EXPECT_TRUE(Net().IsOpen());
}

TEST_F(NetManagerTest, AMessageCutShortOrFarTooLargeCostsOnlyItself) {
  Open();
  Net().Send(RequestId::HANG_REWARD_GET, nullptr, Note("patrol"));
  // Twenty characters of base64 are 15 whole bytes. The gzip header takes at least ten of them, so
  // the base64 stays valid while the compressed data breaks off early.
  const std::string zipped = devserver::GzipBase64(R"({"reward":1})");
  const std::string bomb = devserver::GzipBase64(std::string(SocketCore::LARGEST_MESSAGE + 1, ' '));
  for (const std::string& message : {std::string(R"({"c":1807,"o":"0","d":"{\"rew)"),
                                     fmt::format(R"({{"c":1807,"o":"0","p":1,"d":"{}"}})", zipped.substr(0, 20)),
                                     fmt::format(R"({{"c":1807,"o":"0","p":1,"d":"{}"}})", bomb)}) {
    game.SendText(message);
  }
  // A frame whose head comes in two parts is one message all the same.
  const std::string reply = R"({"c":1807,"o":"0","d":"done"})";
  // 0x81 opens a final WebSocket text frame, and the next byte is the length itself when below
  // 126; this reply has 29 bytes. The frames in between let the client read the first byte alone.
  game.SendRaw("\x81");
  RunFrames(3);
  game.SendRaw(std::string(1, static_cast<char>(reply.size())) + reply);
  AwaitHeard(1);
  EXPECT_THAT(heard, ElementsAre("patroldone"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not JSON"), HasSubstr("not gzip"),
                                        HasSubstr(fmt::format("more than {} bytes", SocketCore::LARGEST_MESSAGE))));

  // One too large on the wire is not even taken in: the line is given up, and made again.
  std::string warning;
  const Tracked listener;
  Log::Listeners() += {&listener, [&](Log::Level, std::string_view text) {
                         if (text.starts_with("no conn")) {
                           warning = text;
                         }
                       }};
  game.SendText(std::string(SocketCore::LARGEST_MESSAGE + 1, ' '));
  AwaitLoss(1);
  EXPECT_THAT(warning, HasSubstr(fmt::format("a message of more than {} bytes", SocketCore::LARGEST_MESSAGE)));
  RunSeconds(5.1f);
  AwaitOpen(2);
}

TEST_F(NetManagerTest, ALoginResendsForTheSameAccountAndDropsForAnother) {
  // The handler runs while the login is still cached, so logging in to the same account resends
  // the login as well: 1/3 stands twice in the list below.
  Handle(ResponseId::LOGIN, [](const ISocketPack& pack) { Net().checkHistoryPacksAfterLogin(pack.DataText()); });
  Open();
  const auto logInWithOneWaiting = [&](const std::string& account) {
    Net().Send(RequestId::REVIVE, nullptr, Note("revive"));
    Net().Send(RequestId::LOGIN, nullptr, Note("login "));
    game.SendText(JsonTool::ToText({{"c", 1}, {"o", *Net().CachePacks().back().pack.o}, {"d", account}}));
    AwaitHeard(heard.size() + 1);
  };

  // No account came before this one, so request 0 is dropped as if it were another's. The second
  // "ann" sends number 2 again, and "bob" drops number 4.
  logInWithOneWaiting("ann");
  EXPECT_THAT(Net().CachePacks(), IsEmpty());
  logInWithOneWaiting("ann");
  ASSERT_THAT(Net().CachePacks(), SizeIs(1));
  EXPECT_EQ(Net().CachePacks()[0].sendNum, 2);
  logInWithOneWaiting("bob");
  EXPECT_THAT(Net().CachePacks(), IsEmpty());

  AwaitSent(8);
  EXPECT_THAT(Sent(), ElementsAre("403/0", "1/1", "403/2", "1/3", "403/2", "1/3", "403/4", "1/5"));
  // The handler empties the cache for "bob" in the middle of answering that login, and its
  // callback must still be called.
  EXPECT_THAT(heard, ElementsAre("login ann", "login ann", "login bob"));
}

TEST_F(NetManagerTest, BeatsWhenIdleAndReconnectsWhenABeatIsLost) {
  Open();
  Net().Send(RequestId::REVIVE);
  game.SendText(R"({"c":403,"o":"0"})");
  AwaitNoneWaiting();
  // The exchange above puts off the first beat: none is waiting after 9.5 seconds, and beat 1 goes
  // out within the next two.
  RunSeconds(9.5f);
  EXPECT_THAT(Net().CachePacks(), IsEmpty());
  RunSeconds(2);
  game.SendText(R"({"c":0,"o":"1"})");
  AwaitNoneWaiting();

  // Beat 2 stays unanswered. The line still counts as open after 4.5 seconds and is replaced by
  // 6.5, so the five seconds that follow an ordinary loss are not waited here.
  RunUntil([&] { return !Net().CachePacks().empty(); });
  RunSeconds(4.5f);
  EXPECT_TRUE(Net().IsOpen());
  AwaitSent(3);
  EXPECT_THAT(Sent(), ElementsAre("403/0", "0/1", "0/2"));
  RunSeconds(2);
  AwaitOpen(2);

  Net().checkHistoryPacksAfterLogin("ann");  // This drops the unanswered beat, which must not silence the later ones.
  RunSeconds(12);
  AwaitSent(4);
  EXPECT_EQ(Sent().back(), "0/3");
}

TEST_F(NetManagerTest, ReconnectsFiveSecondsAfterALossAndGivesUpAfterSixteenAttempts) {
  Open();
  game.Cut();
  AwaitLoss(1);
  RunSeconds(4.9f);
  EXPECT_THAT(game.Handshakes(), SizeIs(1));
  RunSeconds(0.2f);
  AwaitOpen(2);

  game.SetMode(LoopbackSocketServer::Mode::Refuse);
  game.Cut();
  // Loss 2 is the cut itself, and losses 3 to 18 are the 16 refused attempts. The last turn and
  // the 30 seconds after it leave room for a seventeenth. The successful reconnect above must have
  // reset the count, or only 15 would be left.
  for (int attempt = 0; attempt <= 16; ++attempt) {
    AwaitLoss(2 + attempt);
    RunSeconds(5.1f);
  }
  RunSeconds(30);
  EXPECT_THAT(game.Handshakes(), SizeIs(2 + 16));

  // Connecting by hand once more must bring the automatic attempts back, even though the last timer led nowhere.
  game.SetMode(LoopbackSocketServer::Mode::Accept);
  Open();
  game.Cut();
  AwaitLoss(19);
  RunSeconds(5.1f);
  AwaitOpen(4);
}

TEST_F(NetManagerTest, ALineLostDuringAPauseComesBackOnlyAfterIt) {
  Open();
  application->SetPaused(true);
  game.Cut();
  AwaitLoss(1);
  RunSeconds(20);
  EXPECT_THAT(game.Handshakes(), SizeIs(1));
  application->SetPaused(false);
  RunSeconds(5.1f);
  AwaitOpen(2);
}

TEST_F(NetManagerTest, AReplacedSocketIsNotHeard) {
  LoopbackSocketServer old;
  // Hanging keeps the first socket in mid-handshake, so Open replaces one that has neither opened
  // nor failed. Its end comes later and must not stop the new line's heartbeat.
  old.SetMode(LoopbackSocketServer::Mode::Hang);
  Net().Connect(old.Url());
  RunUntil([&] { return old.OpenConnections() == 1; }, 0);
  Open();
  old.SetMode(LoopbackSocketServer::Mode::Refuse);
  RunUntil([&] { return old.OpenConnections() == 0; }, 0);
  RunSeconds(2);
  AwaitSent(1);
  EXPECT_THAT(Sent(), ElementsAre("0/0")) << "the heartbeat should be running";
}

TEST_F(NetManagerTest, OnlyADebugBuildLogsPacketsAndNeverTheDeviceId) {
  std::string log;
  const Tracked listener;
  Log::Listeners() += {&listener, [&](Log::Level, std::string_view text) { log += text; }};
  // The data is JSON inside a JSON string, with one id at the top and one within a list, so both
  // depths must be hidden while the 42 stays.
  const std::string packet = R"({"c":1,"d":"{\"deviceId\":\"secret\",\"users\":[{\"uuid\":\"secret\",\"k\":42}]}"})";
  Net().OnMessage(packet);
  EXPECT_EQ(log, "");

  Host::Instance().isDebugBuild = true;
  Net().OnMessage(packet);
  // This inner text lacks its closing brace and does not parse, yet the id must stay out of the
  // log all the same.
  Net().OnMessage(R"({"c":1,"d":"{\"deviceId\":\"secret\""})");
  EXPECT_THAT(log, AllOf(HasSubstr("42"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace velmarsk
