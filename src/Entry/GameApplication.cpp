/*
 * Puts the game on top of the engine. InstallGame sets the version, fills GameHooks with the
 * functions through which Core reaches the game's managers, and registers the components. The
 * constructor does this first, then applies the login options, makes sure that the content has a
 * boot scene and loads it. From there on Entry has control.
 */
#include "Entry/GameApplication.h"

#include "Core/GameHooks.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Plugins/AttributionManager.h"
#include "Core/Plugins/PluginManager.h"
#include "Core/Plugins/TAManager.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Host.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Entry/Entry.h"
#include "Entry/GameOptions.h"
#include "Game/Const/KeyId.h"
#include "Game/Data/GlobalData.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Platforms/PlatformManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Widgets/Widgets.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

namespace {

// Each hook looks up its manager when it is called, not here, so the data behind it may arrive
// later. Until the tables are loaded, `tables` returns null, and callers must test for that.
void HandCoreItsHooks() {
  GameHooks& hooks = GameHooks::Instance();
  hooks.userId = [] { return UserManager::Instance().UID; };
  hooks.tables = [] { return TableManager::Instance().IsLoaded() ? &Tables() : nullptr; };
  hooks.alternateHost = [] {
    const GlobalData& global = GlobalData::Instance();
    return global.UrlAccIdx == 1 ? global.GameIpAcc : "";
  };
}

void InstallServiceWrappers() {
  GameHooks& hooks = GameHooks::Instance();
  hooks.sendAttributionEvent = [](std::string_view name, const EventProperties& parameters) {
    AttributionManager::Instance().SendCustomEvent(name, parameters);
  };
  hooks.isAdFree = [] { return UserManager::Instance().IsAdFree(); };
  hooks.warnOfNoAd = &UITools::ShowADWarningTip;
  hooks.deviceId = [] { return GlobalData::Instance().DeviceID(); };
  hooks.setAdvertisingId = [](const std::string& id) { PlatformManager::PF().Gaid = id; };
  hooks.timeText = &GameTool::GetTimeShow;
  RegisterComponents<TAManager, AttributionManager, PluginManager, AdManager, IAPManager>();
}

void ApplyLoginOptions(LoginOptions login) {
  LoginFlowOptions& options = LoginFlowOptions::Instance();
  options.DevLogin = std::move(login.devLogin);
  if (!login.server.empty()) {
    // Needs at least one host in the list, since front() of an empty one is undefined. Without a
    // given server the default address stays.
    options.Hosts.front().Ip = std::move(login.server);
  }
  if (!login.serverList.empty()) {
    // Added at the back, so that the first host remains the one that `server` replaces.
    options.Hosts.push_back({.Text = "List", .ServerList = std::move(login.serverList)});
  }
}

/// Tells the player, once the texts are there, that progress lives in memory only for now.
void WarnOfUnsavedProgress() {
  // Relies on the `tables` hook, which InstallGame sets before it subscribes this function. While
  // the tables are not loaded, no tip is shown.
  if (GameHooks::Instance().tables()) {
    UITools::ShowWarningTip(KeyId::error_tips_save_failed);
  }
}

}  // namespace

void GameApplication::InstallGame() {
  Host::Instance().version = VELMARSK_VERSION;
  Host::Instance().versionCode = VELMARSK_VERSION_CODE;
  HandCoreItsHooks();
  InstallServiceWrappers();
  RegisterWidgets();
  RegisterComponents<Entry>();
  Preferences::Instance().OnTroubleBegins += &WarnOfUnsavedProgress;
}

// The base class comes first because InstallGame needs a running engine. Entry must be registered
// before the boot scene is loaded. TakeLoginOptions empties the store, so a second game in the
// same process starts without them unless a command line is read again.
GameApplication::GameApplication(const ApplicationOptions& options) : Application(options) {
  InstallGame();
  ApplyLoginOptions(TakeLoginOptions());
  // Tried before the scene is entered, so that a wrong folder ends in an error that names it.
  if (!Assets::Load<Template>("Scenes/Boot")) {
    throw Error("{} is not a content pack: it has no boot scene", options.contentFolder.string());
  }
  Scene::Instance().Load("Boot");
}

}  // namespace velmarsk
