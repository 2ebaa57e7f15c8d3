/*
 * Times how long each window in a list takes to open in the real game, from the request to the
 * drawn frame that shows it. A static initialiser registers one benchmark per entry of kOpenings,
 * and they all run OpenWindow. That starts a Game of its own, brings it to the place the window
 * belongs to, and then opens and closes the window in turn. A window that queues, closes itself or
 * makes the game log an error ends its benchmark with a message instead of a time.
 */
#include <chrono>
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include "Core/Scene/SceneStateController.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Storage/Preferences.h"
#include "Entry/GameApplication.h"
#include "Entry/GameOptions.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Challenge/DailyChallenge.h"
#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/ChestType.h"
#include "Game/UI/Tips/CommonTipsType.h"
#include "Game/UI/UnLock/FunctionType.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "bench/BenchApplication.h"

namespace velmarsk {
namespace {

/// Tuesday 2023-11-14 12:00 UTC, as the scenario runner starts.
constexpr int64_t kStartMilliseconds = 1'699'963'200'000;
constexpr glm::ivec2 kPicture{1280, 720};
/// The request, the frame in which the frame starts and loads the content, and the next, in which the content shows.
constexpr int kOpeningFrames = 2;

// Rows of the shipped pack.
constexpr int kChest = 1;
constexpr int kItemPack = 1010001;
constexpr int kCleaver = 1061104;
constexpr int kCarGun = 101;
constexpr int kDailyLevel = 301;
constexpr int kGuideStep = 10101;

enum class Place { Lobby, Battle, CarRun };

/// A window of the catalogue, where it opens and with what.
struct Opening {
  const UIDataInfo* window;
  Place place = Place::Lobby;
  // A function and not a value, because kOpenings is built before main, when no game is running.
  // It is called anew for each opening, so no opening gets arguments that an earlier one has used.
  std::function<Arguments()> para = [] { return Arguments(); };
};

/// Keeps the first error that the game logs while it lives.
struct ErrorWatch : Tracked {
  ErrorWatch() { Log::Listeners() += {this, &ErrorWatch::Hear}; }
  ~ErrorWatch() { Log::Listeners() -= {this, &ErrorWatch::Hear}; }
  // The log is given this object's address, and a copy would never have been registered under its
  // own.
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  // Only the first error is kept. OpenWindow writes its own findings into the same string, and
  // they too give way to an error heard earlier.
  void Hear(Log::Level level, std::string_view message) {
    if (level == Log::Level::Error && first.empty()) {
      first = message;
    }
  }

  std::string first;
};

EquipPtr Cleaver() {
  return std::make_shared<EquipData>(TUserEquip{"", kCleaver, 1});
}

/// The whole game, started as a returning player starts it, in a temporary profile and with no display.
class Game {
 public:
  explicit Game(Place place) : _place(place) {
    Log::SetConsoleLevel(Log::Level::Warning);
    {
      // In a block of its own, so that this object is gone before the game opens the same profile
      // folder.
      Preferences seeded(_profile.Path());
      seeded.Set("velmarsk_IS_FIRST_LOGIN", 1);
    }
    ApplicationOptions options = DefaultGameOptions();
    options.contentFolder = BenchApplication::ContentFolder();
    options.profileFolder = _profile.Path();
    options.seed = 1;
    options.virtualClock = kStartMilliseconds;
    _game.emplace(options);
    RunUntilBegun();
    if (place == Place::Battle) {
      // Filled in before the change of scene is asked for, as the car's parameters are below, so
      // that they are in place when the new scene starts.
      FightManager::Instance().FightParam = {
          .FightLevelID = Tables().TBPlayLevelMain[1].Level, .Diff = FightParam::kNormal, .TableId = 1};
      GameSceneManager::Instance().SetState(SceneName::Fight);
      RunUntilBegun();
    } else if (place == Place::CarRun) {
      CarManager::Instance().FightParam = {.CarId = 2, .IsRegisterFight = false};
      GameSceneManager::Instance().SetState(SceneName::Car);
      RunUntilBegun();
    }
    // Half a second of game time at 60 frames a second for the scene to settle. A battle runs on
    // during these frames and is paused only after them.
    Run(30);
    HoldStill();
  }

  /// Keeps a battle paused, as its windows do, so that no level-up comes in to take their turn.
  void HoldStill() {
    if (_place == Place::Battle) {
      FightManager::Instance().PauseFight();
    }
  }

  /// One frame as the window has it: run, then drawn.
  void Frame() {
    _game->RunFrame(1.0f / 60);
    DrawScene(_list, kPicture);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
    }
  }

 private:
  void RunUntilBegun() {
    const SceneStateController& scenes = GameSceneManager::Instance().Controller();
    // Stops as soon as the scene has begun and the main window is there, and after 600 frames, ten
    // seconds of game time, at the latest.
    for (int frame = 0; frame < 600 && !(scenes.HasBegun() && UIManager::Instance().MainUI); ++frame) {
      Frame();
    }
    // Only a scene that has not begun is an error. One that has begun without a main window uses
    // up its frames and then goes on.
    if (!scenes.HasBegun()) {
      throw Error("the game has not reached its scene");
    }
  }

  Place _place;
  TemporaryFolder _profile;
  // Optional, because the profile must be seeded before the game is made. Declared after _profile,
  // so that the game is destroyed before its folder is.
  std::optional<GameApplication> _game;
  DrawList _list;
};

/// Opens the window and closes it again, first untimed and then timed at each iteration: the time from the request to
/// the frame in which the window shows, each frame drawn at 1280 by 720.
void OpenWindow(benchmark::State& state, const Opening& opening) {
  // Declared before the game, so that it hears the errors of start-up too and still listens while
  // the game is torn down.
  ErrorWatch watch;
  std::string& error = watch.first;
  Game game(opening.place);
  UIManager& windows = UIManager::Instance();
  const auto open = [&] {
    windows.OpenUI(*opening.window, opening.para());
    game.Run(kOpeningFrames);
  };
  const auto close = [&] {
    // Asked before IsOpen, so that a window waiting its turn is not reported as one that closed
    // itself.
    if (windows.IsQueued(*opening.window)) {
      error = error.empty() ? fmt::format("it waits behind {}", windows.CurrentUIDataInfo->Name) : error;
    } else if (!windows.IsOpen(*opening.window)) {
      error = error.empty() ? "it closed itself" : error;
    }
    windows.CloseUI(*opening.window);
    // Pauses the battle again before the next frames run, in case closing the window has set it
    // going.
    game.HoldStill();
    game.Run(2);  // Its objects are freed at the end of the frame.
  };

  // A first round off the clock, so that one-off loading does not weigh on the timed ones. An
  // error in it is kept and ends the loop below after one iteration.
  open();
  close();
  for (auto _ : state) {
    // Only open() lies between the two clock readings, so closing and freeing are not counted. The
    // figure is used because the registration below asks for UseManualTime.
    const auto start = std::chrono::steady_clock::now();
    open();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    close();
    if (!error.empty()) {
      break;
    }
  }
  // The library lets a benchmark leave its loop early only if it is marked as skipped, so the
  // break above relies on this call.
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
  }
}

// An entry that names just a window opens it in the lobby with no arguments.
const Opening kOpenings[] = {
    {&UIDataInfo::TaskMainPop},
    {&UIDataInfo::CommonTipsPop, Place::Lobby,
     [] {
       return Arguments{CommonTipsType::Normal, "tips", "content", "confirm", "cancel"};
     }},
    {&UIDataInfo::EnergyBuy},
    {&UIDataInfo::CommonTips, Place::Lobby, [] { return Arguments{std::string("tips")}; }},
    {&UIDataInfo::CommonBuyItemPop, Place::Lobby,
     [] {
       return Arguments{std::string("title"), ItemPropData{kItemPack, 1}, std::string("2|100")};
     }},
    {&UIDataInfo::BattlePausePop, Place::Battle,
     [] {
       return Arguments{1, 37, 260, 4};
     }},
    {&UIDataInfo::BattleSelectSkill, Place::Battle},
    {&UIDataInfo::BattleCountPop, Place::Battle},
    {&UIDataInfo::BattleAttPop, Place::Battle},
    {&UIDataInfo::BattleRevive, Place::Battle},
    {&UIDataInfo::BattleCleared, Place::Battle, [] { return Arguments{true}; }},
    {&UIDataInfo::MainLevelReward},
    {&UIDataInfo::ActivitySevenDayFirst},
    {&UIDataInfo::MainLevelSelect},
    {&UIDataInfo::PlayChallengeDailyEventMain},
    {&UIDataInfo::StoreMain},
    {&UIDataInfo::CommonRewardPop, Place::Lobby,
     [] {
       TReward reward;
       reward.items = {{kItemPack, 2}};
       return Arguments{reward};
     }},
    {&UIDataInfo::MainUIStoreOpenChest, Place::Lobby,
     [] {
       return Arguments{std::string("top"), std::deque<ItemPropData>{{kItemPack, 1}}, UI::Store::ChestType::Normal,
                        true};
     }},
    {&UIDataInfo::ChestProbabilityPop, Place::Lobby, [] { return Arguments{kChest}; }},
    {&UIDataInfo::EquipDetail, Place::Lobby,
     [] {
       return Arguments{Cleaver(), false};
     }},
    {&UIDataInfo::EquipFallback, Place::Lobby, [] { return Arguments{Cleaver()}; }},
    {&UIDataInfo::EquipSynthesis},
    {&UIDataInfo::EquipSynthesis2, Place::Lobby,
     [] {
       return Arguments{false, std::vector<EquipPtr>{Cleaver()}, std::vector<EquipPtr>{}, std::vector<int>{}};
     }},
    {&UIDataInfo::PatrolEarningsPop},
    {&UIDataInfo::PatrolQuickEarningsPop},
    {&UIDataInfo::SystemOpenPop, Place::Lobby, [] { return Arguments{FunctionType::TASK}; }},
    {&UIDataInfo::GuideMain, Place::Lobby, [] { return Arguments{GuideSteps{kGuideStep}}; }},
    {&UIDataInfo::PlayerLevelUpPop, Place::Lobby, [] { return Arguments{2}; }},
    {&UIDataInfo::ChapterOpenPop, Place::Lobby, [] { return Arguments{2}; }},
    {&UIDataInfo::PlayerBagPop},
    {&UIDataInfo::CommonPackUse, Place::Lobby,
     [] {
       return Arguments{kItemPack, true};
     }},
    {&UIDataInfo::ActivityRookieLogin},
    {&UIDataInfo::SlotMachine, Place::Battle},
    {&UIDataInfo::BattleChestSkillPop, Place::Battle},
    {&UIDataInfo::BattleAffixes, Place::Lobby,
     [] { return Arguments{DailyChallenge::GetAffixesInfos(kDailyLevel, 1)}; }},
    {&UIDataInfo::BattleChestAffixesPop, Place::Battle,
     [] { return Arguments{DailyChallenge::GetAffixesInfos(kDailyLevel, 1)}; }},
    {&UIDataInfo::PlayerMail},
    {&UIDataInfo::FirstPay},
    {&UIDataInfo::PlayerRank},
    {&UIDataInfo::PlayerRankTaskPop, Place::Lobby, [] { return Arguments{1}; }},
    {&UIDataInfo::CommonCarSkillPop, Place::Lobby,
     [] {
       // Loads the cars before car 2 is looked up. The result is used directly, so car 2 must be
       // among them.
       UserCarManager::Instance().Load();
       return Arguments{UserCarManager::Instance().FindCar(2)->GetOrAddSkill(kCarGun)};
     }},
    {&UIDataInfo::CarCleared, Place::CarRun,
     [] {
       return Arguments{FightConst::CarDeadType::FuelEmpty, 300};
     }},
    {&UIDataInfo::CarPausePop, Place::CarRun, [] { return Arguments{300}; }},
};

// Runs during static initialisation, before the library picks the benchmarks to run. It must stay
// below kOpenings, since such variables of one file are initialised from top to bottom and the
// loop needs the finished entries. The variable itself is never read.
[[maybe_unused]] const bool kRegistered = [] {
  for (const Opening& opening : kOpenings) {
    benchmark::RegisterBenchmark(fmt::format("OpenWindow/{}", opening.window->Name).c_str(), OpenWindow, opening)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace velmarsk
