#include "Entry/GameApplication.h"

#include "Core/GameHooks.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Host.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Entry/Entry.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Widgets/Widgets.h"

namespace velmarsk {

namespace {

void HandCoreItsHooks() {
  GameHooks& hooks = GameHooks::Instance();
  hooks.userId = [] { return "881909813"; };
  hooks.tables = [] { return TableManager::Instance().IsLoaded() ? &Tables() : nullptr; };
}

}  // namespace

void GameApplication::InstallGame() {
  Host::Instance().version = VELMARSK_VERSION;
  Host::Instance().versionCode = VELMARSK_VERSION_CODE;
  HandCoreItsHooks();
  RegisterWidgets();
  RegisterComponents<Entry>();
}

GameApplication::GameApplication(const ApplicationOptions& options) : Application(options) {
  InstallGame();
  if (!Assets::Load<Template>("Scenes/Boot")) {
    throw Error("{} is not a content pack: it has no boot scene", options.contentFolder.string());
  }
  Scene::Instance().Load("Boot");
}

}  // namespace velmarsk
