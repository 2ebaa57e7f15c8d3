/*
 * Starts the game's managers on the application that EngineTest runs, in a fixed order: tables
 * before the language, and both before the interface prefabs are loaded.
 */
#include "Support/GameTest.h"

#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Login/BeforeLogin.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void GameTest::StartFramework() {
  BeforeLogin::Init();
  MonoManager::Instance().Init();
  TableManager::Instance().Init();
  LocalManager::Instance().FirstSetLanguage("en");
  LoadManager::UILoad(ResPath::UI_MANAGER);
  LoadManager::UILoad("Prefab/UI/Base/RedDotManager");
}

}  // namespace velmarsk
