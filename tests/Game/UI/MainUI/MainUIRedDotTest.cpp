/*
 * Checks which dots and buttons the main screen shows for a given state of the task, store,
 * activity and chapter models. No server is connected: a test writes the state straight into the
 * singletons, then emits an event, calls a check or shows the screen again. Results are read in
 * two places, the objects on the screen and the keys that RedDotManager keeps, and the two can
 * differ. Show comes first in each test, because it stores the chapters won, loads the user models
 * and creates the screen.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/UI/MainUI/MainUI.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using UI::Store::StoreDataController;

/// The shipped main screen over the server-fed models, which the tests fill by hand.
class MainUIRedDotTest : public GameTest {
 protected:
  MainUIRedDotTest() { StartFramework(); }

  /// A player who has won this many chapters, and the main screen.
  void Show(int chaptersWon) {
    // The chapters are stored before Load so that the user models start from them. Tests that
    // change WinChapter later do so without a second Load, and the screen's checks still follow
    // the new value.
    LocalStorage::SetStorage(LocalStorageId::WinChapter, chaptersWon, kPerUser);
    LocalStorage::SetStorage(LocalStorageId::BattleChapter, chaptersWon, kPerUser);
    UserModels::Load();
    screen = Instantiate(Assets::Load<Template>("Prefab/UI/MainUI/MainUI"), UIManager::Instance().MainUILayer);
    RunFrames(2);
  }

  /// As after a battle.
  void ShowAgain() {
    // Turning the same screen off and on makes it run its checks for being shown, without creating
    // a second one.
    screen->SetActive(false);
    screen->SetActive(true);
    RunFrames(1);
  }

  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }
  Ref<GameObject> TaskDot() const { return screen->GetComponent<MainUIBase>()->_dailyTaskRedDot; }
  static bool IsMarked(const std::string& key) { return RedDotManager::Instance().GetKeyState(key); }

  // With no server connected, requests wait in the NetManager's cache, so counting them there
  // tells how often the list was asked for.
  static int WaitingActivityLists() {
    return static_cast<int>(std::ranges::count_if(NetManager::Instance().CachePacks(), [](const auto& request) {
      return request.pack.c == static_cast<int>(RequestId::ACTIVITY_DATA);
    }));
  }

  Ref<GameObject> screen;
};

TEST_F(MainUIRedDotTest, OfflineNothingShowsAndTheActivitiesAreAskedForOnceTheyOpen) {
  Show(0);
  EXPECT_EQ(WaitingActivityLists(), 0);
  // At 0 chapters the activities are closed and nothing is asked for. At 4 they are open, and each
  // of the two showings asks once, which makes 2.
  LocalStorage::SetStorage(LocalStorageId::WinChapter, 4, kPerUser);
  ShowAgain();
  ShowAgain();
  EXPECT_EQ(WaitingActivityLists(), 2);
  // An open feature is not enough for the button: no activity data has come, so it stays hidden.
  EXPECT_FALSE(Shows("BattlePage/Events/SevenDayActivity"));
  EXPECT_FALSE(TaskDot()->IsActiveSelf());
  EXPECT_FALSE(IsMarked("StoreMain"));
  EXPECT_FALSE(IsMarked("DailyTask"));
}

TEST_F(MainUIRedDotTest, TheTaskDotFollowsAnythingToClaimButAWeeklyTask) {
  Show(1);
  TaskController& tasks = TaskController::Instance();
  const struct {
    const char* counter;
    int TaskController::*field;
    bool isShown;
  } cases[] = {{"sign-in chests", &TaskController::SignChestRedDot, true},
               {"daily tasks", &TaskController::DailyTaskRedDot, true},
               {"daily chests", &TaskController::DailyChestRedDot, true},
               {"weekly chests", &TaskController::WeeklyChestRedDot, true},
               {"weekly tasks", &TaskController::WeeklyTaskRedDot, false}};
  for (const auto& one : cases) {
    // The dot and its key are cleared first, so that a result left by the round before cannot pass
    // for this one.
    TaskDot()->SetActive(false);
    RedDotManager::Instance().MarkRedDot("DailyTask", false);
    tasks.*one.field = 1;
    EventCenter::Instance().Emit(EventId::DAILY_WEEKLY_TASK_MAINUI_RED_DOT);
    // The handlers have run by the time Emit returns, so the counter can go back to 0 before the
    // checks and leaves the next round a single counter to test.
    tasks.*one.field = 0;
    EXPECT_EQ(TaskDot()->IsActiveSelf(), one.isShown) << one.counter;
    EXPECT_EQ(IsMarked("DailyTask"), one.isShown) << one.counter;
  }

  // One day is signed in and its reward is not yet received. No event is emitted here, as
  // SetSignIn updates the dot by itself.
  tasks.SetSignIn({.periodSignInNum = 1, .periodReceivedReward = {0}});
  EXPECT_TRUE(TaskDot()->IsActiveSelf());
  tasks.SetSignIn({});
  EXPECT_FALSE(TaskDot()->IsActiveSelf());
  EXPECT_FALSE(IsMarked("DailyTask"));

  // Achievements count as they stand, whatever was ready at the login.
  tasks.Achieves[101] = {.type = 1, .id = 101, .status = 1};
  EventCenter::Instance().Emit(EventId::ACHIEVEMENT_CHANGE);
  EXPECT_TRUE(TaskDot()->IsActiveSelf());
  // With status 2 the achievement no longer counts, and the dot goes out although AchieveRedDot is
  // 1.
  tasks.Achieves[101].status = 2;
  tasks.AchieveRedDot = 1;
  EventCenter::Instance().Emit(EventId::ACHIEVEMENT_CHANGE);
  EXPECT_FALSE(TaskDot()->IsActiveSelf());
}

TEST_F(MainUIRedDotTest, TheTaskFeatureMustBeOpenForTheTaskKey) {
  Show(0);
  // The achievement lights the dot on the screen, but with 0 chapters won the task feature is
  // closed and the key stays unmarked.
  TaskController::Instance().Achieves[101] = {.type = 1, .id = 101, .status = 1};
  ShowAgain();
  EXPECT_TRUE(TaskDot()->IsActiveSelf());
  EXPECT_FALSE(IsMarked("DailyTask"));
}

TEST_F(MainUIRedDotTest, TheStoreIsMarkedForGiftsAndGoldLeftAndForTenKeys) {
  Show(3);
  StoreDataController& store = StoreDataController::Instance();
  const UI::Store::FreeGiftData giftsLeft{.receiveNumAD = 1, .MaxReceiveNumFree = 1, .MaxReceiveNumAD = 2};
  // Both limits are reached, 1 of 1 free and 2 of 2 with an ad, so nothing is left to take.
  const UI::Store::FreeGiftData giftsTaken{
      .receiveNumFree = 1, .receiveNumAD = 2, .MaxReceiveNumFree = 1, .MaxReceiveNumAD = 2};
  const UI::Store::FreeGoldData goldLeft{.receiveNumFree = 0, .MaxReceiveNumFree = 1};
  // Gifts count from 4 chapters on, while gold left over counts at 3 already. Ten keys of either
  // kind are enough by themselves, but 9 of both are not, as the two kinds are not added up.
  const struct {
    int chaptersWon;
    std::optional<UI::Store::FreeGiftData> gifts;
    std::optional<UI::Store::FreeGoldData> gold;
    int goldKeys;
    int silverKeys;
    bool isMarked;
  } cases[] = {
      {3, std::nullopt, std::nullopt, 0, 0, false},  // Offline.
      {3, giftsLeft, std::nullopt, 0, 0, false},     // The daily shop is not open yet.
      {4, giftsLeft, std::nullopt, 0, 0, true},     {4, giftsTaken, UI::Store::FreeGoldData{}, 9, 9, false},
      {3, std::nullopt, goldLeft, 0, 0, true},      {3, std::nullopt, std::nullopt, 10, 0, true},
      {3, std::nullopt, std::nullopt, 0, 10, true},
  };
  for (const auto& one : cases) {
    LocalStorage::SetStorage(LocalStorageId::WinChapter, one.chaptersWon, kPerUser);
    RedDotManager::Instance().MarkRedDot("StoreMain", false);
    store.FreeGiftData = one.gifts;
    store.FreeGoldData = one.gold;
    store.SetGoldItemCount(one.goldKeys);
    store.SetSilverItemCount(one.silverKeys);
    MainUI::CheckStoreRedDot();
    // The difference of the pointers is the index of the case, which names the failing row. It
    // works because the loop takes the cases by reference.
    EXPECT_EQ(IsMarked("StoreMain"), one.isMarked) << &one - cases;
  }

  // The last case still stands, with 10 silver keys, so the dot must be there once the screen has
  // checked again.
  ShowAgain();  // The screen checks each time it shows.
  EXPECT_TRUE(Shows("Toggle1/Dot"));
}

TEST_F(MainUIRedDotTest, TheSevenDayButtonShowsWhileTheServerRunsTheChallenge) {
  Show(4);
  // An empty entry is enough: the button depends on the activity being in the map, not on its
  // contents.
  ActivityDataController::Instance().ActivityData[ActivityType::ACTIVITY_SEVEN_DAY] = {};
  EventCenter::Instance().Emit(EventId::ACTIVITY_INFO_UPDATE);
  EXPECT_TRUE(Shows("BattlePage/Events/SevenDayActivity"));
  TakeScreenshot().SavePng("lobby-seven-day.png");

  // No event follows the clearing, so the button goes when the screen is next shown.
  ActivityDataController::Instance().ActivityData.clear();
  ShowAgain();
  EXPECT_FALSE(Shows("BattlePage/Events/SevenDayActivity"));
}

TEST_F(MainUIRedDotTest, TheChapterChestShowsWhileAWonChapterWaitsForItsReward) {
  Show(3);
  MainLevelRewardController& track = MainLevelRewardController::Instance();
  // Chapters 1 to 3 are won and the player is at 4. Until a received list has come the chest stays
  // hidden. With {1, 2} received chapter 3 is waiting and the chest shows, and with {1, 2, 3}
  // nothing is left.
  UserManager::Instance().SetChapter(4);
  track.InitData();
  EXPECT_FALSE(Shows("ButtonTrack/ChChestRedPoint")) << "offline";
  track.TakeReceived({1, 2});
  track.InitData();
  EXPECT_TRUE(Shows("ButtonTrack/ChChestRedPoint"));
  track.TakeReceived({1, 2, 3});
  track.InitData();
  EXPECT_FALSE(Shows("ButtonTrack/ChChestRedPoint"));
}

}  // namespace
}  // namespace velmarsk
