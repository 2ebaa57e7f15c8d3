/*
 * Starts the game from the boot scene and checks where an ordinary start leads: a device's first
 * one to the introductory car run, later ones to Home. BootToLogin stops in the Login scene so
 * that a test can look at the loading window before the way goes on. Restart begins a new run that
 * keeps the device's storage, which the tests use for the language, the first-start mark and a
 * purchase cut short.
 */
#include <set>

#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/LocalManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Login/LoadingBase.h"
#include "Game/Login/LoginBase.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/User/UserManager.h"
#include "Support/ServicesTest.h"

namespace velmarsk {
namespace {

/// The real start, from the boot scene on.
class LoginTest : public ServicesTest {
 protected:
  /// Stops in the frame in which the login scene has done its work.
  void BootToLogin() {
    Scene::Instance().Load("Boot");
    RunFrames(2);
    ASSERT_EQ(Scene::Instance().Name(), "Login");
  }

  static Ref<LoadingBase> Window() { return Scene::Instance().FindComponent<LoadingBase>(); }

  /// Of the process, whatever their kind.
  static int OpenSockets() {
    // The entries are links to the open descriptors, and is_socket follows them. This also finds
    // sockets that were opened without NetManager.
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd")) {
      count += file.is_socket() ? 1 : 0;
    }
    return count;
  }
};

TEST_F(LoginTest, TheFirstStartShowsItsProgressAndLeadsToTheIntroRun) {
  std::vector<float> progress;
  int completions = 0;
  EventCenter& events = EventCenter::Instance();
  // The listeners must be there before the boot, or the first progress value of 0 would be missed.
  events.On<float>(EventId::UPDATE_LOGIN_PROGRESS, {this, [&](float percent) { progress.push_back(percent); }});
  events.On(EventId::RESOURCE_LOAD_COMPLETE, {this, [&] { ++completions; }});
  BootToLogin();
  EXPECT_THAT(progress, ElementsAre(0, 20, 40, 60, 80, 85));
  EXPECT_EQ(completions, 1);

  // The text drops the fraction instead of rounding, so 85.9 shows as 85%, while the bar keeps it
  // as 0.859.
  events.Emit<float>(EventId::UPDATE_LOGIN_PROGRESS, 85.9f);
  EXPECT_EQ(Window()->TextProgress->GetText(), "85%");
  EXPECT_FLOAT_EQ(Window()->Bar->fillAmount, 0.859f);

  RunFrames(3);
  EXPECT_EQ(Scene::Instance().Name(), "Car");
  EXPECT_EQ(CarManager::Instance().FightParam.CarId, 1);
  EXPECT_TRUE(CarManager::Instance().FightParam.IsRegisterFight);
}

TEST_F(LoginTest, TheNextStartLeadsHomeInTheStoredLanguageAndOpensNoSocket) {
  // This first start uses up the introduction, so that the one after Restart leads Home.
  BootToLogin();
  LocalStorage::SetStorage(LocalStorageId::LOCAL_LANGUAGE, "zh_cn", kPerDevice);
  Restart();

  // The process may already hold sockets, so the check compares with this count and not with 0.
  const int socketsBefore = OpenSockets();
  BootToLogin();
  // 60 frames of 0.25 seconds make 15 seconds of play, with the count compared before each frame.
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_EQ(OpenSockets(), socketsBefore);
    RunFrames(1, 0.25f);
  }
  EXPECT_EQ(Scene::Instance().Name(), "Home");
  EXPECT_FALSE(NetManager::Instance().HasSocket());
  EXPECT_FALSE(CarManager::Instance().FightParam.IsRegisterFight);
  EXPECT_EQ(LocalManager::Instance().Language(), "zh_cn");
}

TEST_F(LoginTest, APurchaseCutShortByQuittingArrivesWithTheNextStartAndOnlyThen) {
  AddTable("tbexchange", "Id\tProductId\tGem\n1\t6\t60");
  // The first start drives the introductory car run, which reads the car's constants.
  AddTable("tbdataconfig", "Id\tValue\n301\t1|1|2\n503\t\n1010\t1|200\n1101\t1\n1102\t1\n1103\t1\n1104\t1\n1105\t1");
  BootToLogin();
  RunSeconds(1);
  UserExchangeManager::Instance().BuyExchange(1, nullptr);
  RunSeconds(0.4f);
  Tap("Pay/Confirm");
  // The purchase is confirmed but its goods have not arrived, which is the moment the restart must
  // interrupt.
  EXPECT_EQ(UserManager::Instance().Diamond(), 0);

  // The first pass delivers 60 gems, doubled to 120. The second must stay at 120, as a purchase
  // delivered again would raise it.
  for (int start = 0; start < 2; ++start) {
    Restart();
    BootToLogin();
    UIManager::Instance().DisAble = true;  // The goods must not depend on the reward window.
    RunSeconds(2);
    EXPECT_EQ(UserManager::Instance().Diamond(), 120) << "a first purchase counts double";
  }
}

TEST_F(LoginTest, EitherBackgroundComesUpButNeverBoth) {
  std::set<std::pair<bool, bool>> seen;
  // Tries seeds 1 to 19 and stops once two different pictures have been seen. A start with both or
  // neither background would add a pair that the final check does not accept.
  for (options.seed = 1; seen.size() < 2 && options.seed < 20u; ++*options.seed) {
    Restart();
    BootToLogin();
    const Ref<LoginBase> view = Scene::Instance().FindComponent<LoginBase>();
    seen.emplace(view->Bg1->IsActiveInHierarchy(), view->Bg2->IsActiveInHierarchy());
  }
  EXPECT_THAT(seen, ElementsAre(std::pair(false, true), std::pair(true, false)));
}

}  // namespace
}  // namespace velmarsk
