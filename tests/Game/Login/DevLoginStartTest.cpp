/*
 * Boots the game with a developer's login and checks which scene it ends in, depending on what a
 * loopback game server does. Boot sets the options and the stored first-login mark, then loads the
 * boot scene; AwaitLogin reads the login packet from `game`, and AwaitHome runs until the Home
 * scene. A failed login still leads on, and the fixture collects the warning that gives the reason
 * in `reasons`.
 */
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/TextInput.h"
#include "Game/Login/DevLoginOptionsBase.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Support/LoopbackSocketServer.h"
#include "Support/NetworkTest.h"
#include "Support/ServicesTest.h"

namespace velmarsk {
namespace {

/// The real start with a developer's login, against a game server that is there or not.
class DevLoginStartTest : public NetworkTestOf<ServicesTest> {
 protected:
  DevLoginStartTest() {
    // Matching the end of the text keeps other warnings out of `reasons`, so a test can compare
    // the whole list.
    Log::Listeners() += {this, [this](Log::Level level, std::string_view text) {
                           if (level == Log::Level::Warning && text.ends_with("playing from this device")) {
                             reasons.emplace_back(text);
                           }
                         }};
  }

  /// Not the device's first launch unless asked, so that the way leads Home.
  void Boot(std::optional<std::string> devLogin, std::string firstHost, bool firstLaunch = false) {
    // The stored mark stands for a first launch that has already happened; without it the start
    // leads to the car run.
    if (!firstLaunch) {
      LocalStorage::SetStorage(LocalStorageId::IS_FIRST_LOGIN, true, kPerDevice);
    }
    // The options are set before the scene loads. No value means no developer's login, an empty
    // one brings up the panel, and an id logs in at once.
    LoginFlowOptions::Instance().DevLogin = std::move(devLogin);
    LoginFlowOptions::Instance().Hosts.front().Ip = std::move(firstHost);
    Scene::Instance().Load("Boot");
    RunFrames(2);
  }

  /// The body of the game server's first packet, which must be the login.
  Json AwaitLogin() {
    RunUntil([&] { return !game.Messages().empty(); }, 0);
    // This is the first packet that `game` got in the whole test, even across a Restart.
    const Json pack = Json::parse(game.Messages().front());
    EXPECT_EQ(pack["c"], 1);
    return pack["p"];
  }

  void AwaitHome() {
    RunUntil([] { return Scene::Instance().Name() == "Home"; }, 0);
  }

  LoopbackSocketServer game;
  std::vector<std::string> reasons;
};

TEST_F(DevLoginStartTest, ThePanelWaitsForTheChoiceAndARefusedLoginGoesOnFromTheDevice) {
  Boot("", game.Url());
  RunSeconds(3);
  EXPECT_EQ(Scene::Instance().Name(), "Login");
  ASSERT_TRUE(IsVisible("DevLoginOptions/Panel"));

  // `game` is the address of the first host, so a login arriving there shows that this button
  // chose that host.
  Tap("Content/Item#1");
  Scene::Instance().FindComponent<DevLoginOptionsBase>()->InputDeviceId->SetText("typed");
  Tap("Panel/Login");
  EXPECT_EQ(AwaitLogin()["deviceId"], "typed");
  EXPECT_EQ(Scene::Instance().Name(), "Login");

  // A status other than 0 refuses the login. The member "d" is itself JSON text inside a string.
  game.SendText(R"({"c":1,"s":116,"d":"{}"})");
  AwaitHome();
  EXPECT_THAT(reasons, ElementsAre(HasSubstr("refused the login with status 116")));
}

TEST_F(DevLoginStartTest, AnIdOnTheCommandLineLogsInAtOnceAndNoServerOrASilentOneLeadsHomeAllTheSame) {
  Boot("tester", "ws://127.0.0.1:1");
  AwaitHome();
  EXPECT_THAT(reasons, ElementsAre(HasSubstr("no connection to the game server")));
  EXPECT_EQ(LocalStorage::TryGet<std::string>(LocalStorageId::DEV_DEVICEID, kPerDevice), "tester");

  Restart();
  // The fixture outlives Restart, so the first start's warning would still be in the list.
  reasons.clear();
  Boot("tester", game.Url());
  EXPECT_EQ(AwaitLogin()["deviceId"], "tester");
  // After 9 seconds the start still waits, and after 10.5 it has given up, which puts the time
  // limit between the two.
  RunSeconds(9);
  EXPECT_EQ(Scene::Instance().Name(), "Login");
  RunSeconds(1.5f);
  AwaitHome();
  EXPECT_THAT(reasons, ElementsAre(HasSubstr("did not answer the login in time")));
}

TEST_F(DevLoginStartTest, ALoginThatSucceedsDecidesTheWayAndWithoutTheOptionNothingConnects) {
  Boot(std::nullopt, game.Url());
  AwaitHome();
  EXPECT_FALSE(NetManager::Instance().HasSocket());

  Restart();
  Boot("tester", game.Url());
  AwaitLogin();
  game.SendText(JsonTool::ToText({{"c", 1}, {"s", 0}, {"d", R"({"gameUid":"881909813","isRegister":true})"}}));
  // Waiting for any other scene lets a wrong turn fail at the check below instead of never ending
  // the wait.
  RunUntil([] { return Scene::Instance().Name() != "Login"; }, 0);
  EXPECT_EQ(Scene::Instance().Name(), "Car");
  EXPECT_THAT(reasons, IsEmpty());
  TakeErrors();  // The models' parts of this bare login are missing.
}

TEST_F(DevLoginStartTest, TheDevicesFirstLaunchPlaysTheRegistrationRunWhateverTheAccountSays) {
  // The device's missing mark outweighs the account's `isRegister` of false, and the way leads to
  // the car run.
  Boot("tester", game.Url(), true);
  AwaitLogin();
  game.SendText(JsonTool::ToText({{"c", 1}, {"s", 0}, {"d", R"({"gameUid":"881909813","isRegister":false})"}}));
  RunUntil([] { return Scene::Instance().Name() != "Login"; }, 0);
  EXPECT_EQ(Scene::Instance().Name(), "Car");
  TakeErrors();  // The models' parts of this bare login are missing.
}

}  // namespace
}  // namespace velmarsk
