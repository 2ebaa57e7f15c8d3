/*
 * Runs the login flow without the start around it, from a DEV_LOGIN_OK choice to the login packet
 * at a loopback game server. A choice with a list address first asks the server list where to go,
 * while one with a direct address connects at once. The tests follow the chain by the requests and
 * handshakes that the two servers saw and by the progress the flow reported. They also cover bad
 * answers, a choice made during a running chain, reconnection, and the configuration race that
 * picks the alternate address.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Game/Data/GlobalData.h"
#include "Game/Login/BeforeLogin.h"
#include "Game/Login/LoginFlow.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Game/Login/TaskAppConfig.h"
#include "Game/Platforms/PlatformManager.h"
#include "Support/LoopbackSocketServer.h"
#include "Support/NetworkTest.h"

namespace velmarsk {
namespace {

using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::StartsWith;

/// The login flow by itself, between a server list and a game server.
class LoginFlowTest : public NetworkTest {
 protected:
  LoginFlowTest() {
    // The preparation runs before the flow is spawned, and both are there before a test emits its
    // choice.
    BeforeLogin::Init();
    flow = Spawn("<LoginFlow/>");
    EventCenter::Instance().On<float>(EventId::UPDATE_LOGIN_PROGRESS,
                                      {this, [this](float percent) { progress.push_back(percent); }});
  }

  // Stands in for the panel: the options are filled in first and the event goes out last, so a
  // listener that reads LoginFlowOptions finds this choice there. Tests leave either `ip` or
  // `list` empty to select the way.
  static void Choose(const std::string& ip, const std::string& list) {
    const LoginFlowOptionsData choice{"typed", ip, list, 2, ""};
    LoginFlowOptions::Instance().loginFlowOptionsData = choice;
    LoginFlowOptions::Instance().LoginFlowServerId = 2;
    EventCenter::Instance().Emit<LoginFlowOptionsData>(EventId::DEV_LOGIN_OK, choice);
  }

  /// A sound reply of the server list, with `changes` merged in; a null there removes the member.
  std::string ListReply(const Json& changes = Json::object()) const {
    // The two addresses differ in their path, so the handshake tells which one the flow took.
    Json reply = {
        {"url", game.Url("/main")}, {"globalUrl", game.Url("/other")}, {"country", "NZ"}, {"deviceId", "given"}};
    reply.merge_patch(changes);
    return JsonTool::ToText(reply);
  }

  /// The body of the game server's `count`th packet, which must be a login.
  Json AwaitLogin(size_t count = 1) {
    RunUntil([&] { return game.Messages().size() >= count; }, 0);
    // `count` starts at 1, so AwaitLogin(2) reads the packet at index 1.
    const Json pack = Json::parse(game.Messages()[count - 1]);
    EXPECT_EQ(pack["c"], 1);
    return pack["p"];
  }

  LoopbackSocketServer game;
  Ref<GameObject> flow;
  std::vector<float> progress;
};

TEST_F(LoginFlowTest, TheFullChainAsksTheServerListAndLogsInWhereItPoints) {
  // The list names server 7 while the choice says 2; the login must carry the list's number, as it
  // must carry the id "given" instead of "typed".
  server.Serve("/list", {ListReply({{"serverId", 7}})});
  Choose("", server.Url("/list"));
  Json body = AwaitLogin();

  EXPECT_THAT(server.Requests().at(0).body,
              MatchesRegex("device_id=typed&pf=LOCAL&platform=appandroid&appVersion=1.0.52&tag=1&gaid=&"
                           "af_deviceid=[^&]*&country=cn"));
  EXPECT_EQ(GlobalData::Instance().DeviceIDByLocal, PlatformManager::PF().DeviceId());
  EXPECT_THAT(game.Handshakes(), ElementsAre(StartsWith("GET /main ")));
  // Erasing returns the number of members removed, so this checks that the member was sent and
  // also takes it out of the exact comparison that follows.
  EXPECT_EQ(body.erase("timeOffSet"), 1);
  EXPECT_EQ(body.dump(), R"({"serverId":7,"deviceId":"given","uuid":"given","country":"NZ","lang":"en",)"
                         R"("nationalFlag":0,"id":"0","pf":"","platformVer":"1.0.52","containerType":"android",)"
                         R"("appVersion":"1.0.52","gaid":null})");
  // Asking the list reports 90 and the login 95. A direct choice reports just the 95.
  EXPECT_THAT(progress, ElementsAre(90, 95));
}

TEST_F(LoginFlowTest, ADirectChoiceLogsInAndSoDoesEveryReconnectionAfterTheScene) {
  Host::Instance().isDebugBuild = true;
  // Switching the flow off and on again must not leave it listening twice, or one choice would
  // send two logins. The single cached packet below shows that it was handled once.
  flow->SetActive(false);
  flow->SetActive(true);
  Choose(game.Url(), "");
  EXPECT_THAT(
      AwaitLogin().dump(),
      AllOf(StartsWith(R"({"platform":"appandroid","serverId":2,"deviceId":"typed","uuid":"typed","country":"CN")"),
            HasSubstr(R"("containerType":"dev")")));
  EXPECT_THAT(NetManager::Instance().CachePacks(), SizeIs(1));

  // The flow's object is gone before the connection breaks, so the second login has to come from
  // something that outlives the scene.
  flow->Destroy();
  game.Cut();
  RunUntil([] { return !NetManager::Instance().IsOpen(); }, 0);
  RunSeconds(5.1f);
  EXPECT_EQ(AwaitLogin(2)["deviceId"], "typed");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LoginFlowTest, ABadAnswerOfTheServerListStopsTheChainAndChangesNothing) {
  // In order: an error status, a body cut after 10 bytes, text that is no JSON, a missing member,
  // an address of the wrong scheme, and a server id that is no number.
  const LoopbackServer::Reply replies[] = {
      {.body = ListReply(), .status = 500},
      {.body = ListReply(), .cutAfter = 10},
      {"<html>"},
      {ListReply({{"deviceId", nullptr}})},
      {ListReply({{"url", "file:///etc/passwd"}})},
      {ListReply({{"serverId", "first"}})},
  };
  int warnings = 0;
  // Declared after the counter that the lambda writes to, so it is destroyed before it.
  const Tracked listener;
  Log::Listeners() +=
      {&listener, [&](Log::Level, std::string_view text) { warnings += text.starts_with("the server list"); }};
  for (const LoopbackServer::Reply& reply : replies) {
    server.Serve("/list", reply);
    Choose("", server.Url("/list"));
    // Taking the count back to 0 makes each reply raise a warning of its own.
    RunUntil([&] { return std::exchange(warnings, 0) > 0; });
  }
  EXPECT_FALSE(NetManager::Instance().HasSocket());
  EXPECT_EQ(GlobalData::Instance().GameIp, "");
  EXPECT_THAT(progress, IsEmpty());
}

TEST_F(LoginFlowTest, ANewChoiceCancelsTheChainUnderWay) {
  // At 200 bytes a second the 200 trailing spaces hold the reply back for about a second. They
  // leave the JSON valid, so a chain that was not cancelled would go on and log in as "stale".
  server.Serve("/slow", {.body = ListReply({{"deviceId", "stale"}}) + std::string(200, ' '), .bytesPerSecond = 200});
  Choose("", server.Url("/slow"));
  // The second choice must come while the list's answer is still under way.
  RunUntil([&] { return !server.Requests().empty(); }, 0);
  Choose(game.Url("/direct"), "");
  RunUntil([&] { return server.OpenConnections() == 0; }, 0);

  EXPECT_EQ(AwaitLogin()["deviceId"], "typed");
  EXPECT_EQ(GlobalData::Instance().GameIp, game.Url("/direct"));
  // No 90 was reported, so the cancelled chain never got past the list.
  EXPECT_THAT(progress, ElementsAre(95));
}

TEST_F(LoginFlowTest, TheHostThatAnswersForTheConfigurationPicksTheAlternateServer) {
  GlobalData& global = GlobalData::Instance();
  // Nothing is served at the first address, so the answer can come from the second alone.
  global.UrlAppConfig = {server.Url("/missing"), server.Url("/config")};
  server.Serve("/config", {R"({"HUV":"9","UPV_A_GP":"1.1|1.2","UPV_I_GL":"7"})"});
  TaskList race("race");
  race.asyncMode = true;
  race.OnCompleted = [] {};
  race.Add(std::make_shared<TaskAppConfig>("first", 0));
  race.Add(std::make_shared<TaskAppConfig>("second", 1));
  race.Begin();
  RunUntil([&] { return race.Completed(); });
  EXPECT_EQ(server.Requests().at(0).body, "platform=LOCAL&version=1.0.52");
  EXPECT_EQ(global.HotUpdateVersion, "9");
  // The value "1.1|1.2" is split at the bar into two versions.
  EXPECT_THAT(global.UpdateVer, ElementsAre("1.1", "1.2"));

  server.Serve("/list", {ListReply()});
  Choose("", server.Url("/list"));
  EXPECT_EQ(AwaitLogin()["serverId"], 2) << "the list named none";
  // The configuration came from the second address, so the flow takes the reply's `globalUrl` and
  // not its `url`.
  EXPECT_THAT(game.Handshakes(), ElementsAre(StartsWith("GET /other ")));
}

}  // namespace
}  // namespace velmarsk
