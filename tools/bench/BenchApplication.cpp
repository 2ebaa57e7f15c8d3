/*
 * Sets up the application that the benchmarks run on, with seed and start time fixed, and readies
 * the game on top of it in a second step, StartGame().
 */
#include "bench/BenchApplication.h"

#include <cstdlib>

#include "Core/Frame/MonoManager.h"
#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Entry/GameApplication.h"
#include "Game/Const/ResPath.h"
#include "Game/Login/BeforeLogin.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

constexpr int64_t kStartMilliseconds = 1'700'000'000'000;

}  // namespace

const char* BenchApplication::ContentFolder() {
  const char* chosen = std::getenv("VELMARSK_CONTENT");
  return chosen ? chosen : BUILT_PACK;
}

// The profile is declared before the application, so its folder exists when Path() is read here
// and outlives the application.
BenchApplication::BenchApplication() : application({ContentFolder(), profile.Path(), /*seed=*/1, kStartMilliseconds}) {}

void BenchApplication::StartGame() {
  GameApplication::InstallGame();
  BeforeLogin::Init();
  MonoManager::Instance().Init();
  TableManager::Instance().Init();
  LocalManager::Instance().FirstSetLanguage("en");
  LoadManager::UILoad(ResPath::UI_MANAGER);
}

}  // namespace velmarsk
