#include "Game/Login/LoginFlow.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Data/GlobalData.h"
#include "Game/Login/DevLoginOptions.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Game/Login/LoginProgress.h"
#include "Game/Login/LoginRequest.h"
#include "Game/Login/TaskConnectServer.h"
#include "Game/Login/TaskPlatformLogin.h"
#include "Game/Login/TaskServerList.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/User/UserModels.h"

namespace velmarsk {
namespace {

constexpr int kIntroCarId = 1;

}  // namespace

void LoginFlow::OnEnabled() {
  ComponentBase::OnEnabled();
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::RESOURCE_LOAD_COMPLETE, {this, &LoginFlow::StartLoginFlow});
  events.On<LoginFlowOptionsData>(EventId::DEV_LOGIN_OK, {this, &LoginFlow::OnDevLoginOK});
  events.On<bool>(EventId::FIRST_LOGIN_SERVER_COMPLETE, {this, &LoginFlow::OnFirstLoginServerComplete});
  events.On<std::string>(EventId::NET_CONNECT_FAILED, {this, &LoginFlow::OnConnectFailed});
  events.On<int>(EventId::LOGIN_REFUSED, {this, &LoginFlow::OnLoginRefused});

  // This one stays, once, for the rest of the run: a socket that reopens in the lobby must log in too.
  events.Off(EventId::START_LOGIN, &LoginFlow::OnStartLogin);
  events.On(EventId::START_LOGIN, &LoginFlow::OnStartLogin);
}

void LoginFlow::OnDisabled() {
  ComponentBase::OnDisabled();
  EventCenter& events = EventCenter::Instance();
  events.Off(EventId::RESOURCE_LOAD_COMPLETE, {this, &LoginFlow::StartLoginFlow});
  events.Off<LoginFlowOptionsData>(EventId::DEV_LOGIN_OK, {this, &LoginFlow::OnDevLoginOK});
  events.Off<bool>(EventId::FIRST_LOGIN_SERVER_COMPLETE, {this, &LoginFlow::OnFirstLoginServerComplete});
  events.Off<std::string>(EventId::NET_CONNECT_FAILED, {this, &LoginFlow::OnConnectFailed});
  events.Off<int>(EventId::LOGIN_REFUSED, {this, &LoginFlow::OnLoginRefused});
}

void LoginFlow::StartLoginFlow() {
  UserModels::Load();
  _isFirstLaunch = IsFirstLogin();
  const LoginFlowOptions& options = LoginFlowOptions::Instance();
  if (!options.DevLogin) {
    OnFirstLoginServerComplete(_isFirstLaunch);
    return;
  }
  _isWaitingForServer = true;
  if (options.DevLogin->empty()) {
    LoadDevLoginPanel();
  } else {
    DevLoginOptions::Confirm(options.host1(), *options.DevLogin);
  }
}

bool LoginFlow::IsFirstLogin() {
  // Any value counts, even a damaged one.
  if (Preferences::Instance().Find(LocalStorage::FullKey(LocalStorageId::IS_FIRST_LOGIN, kPerDevice))) {
    return false;
  }
  LocalStorage::SetStorage(LocalStorageId::IS_FIRST_LOGIN, true, kPerDevice);
  return true;
}

void LoginFlow::OnFirstLoginServerComplete(bool isRegister) {
  if (std::exchange(_hasLeft, true)) {
    return;  // A login that came after the game went on from the device only fills in the models.
  }
  if (_serverWaitTimer) {
    TimerManager::ClearTimer(*std::exchange(_serverWaitTimer, std::nullopt));
  }
  // A route held for the server still knows the device: its first launch plays the registration run, whatever the
  // account says.
  const bool registers = isRegister || _isFirstLaunch;
  if (registers) {
    CarManager::Instance().FightParam = {.CarId = kIntroCarId, .IsRegisterFight = true};
  }
  GameSceneManager::Instance().SetState(registers ? SceneName::Car : SceneName::Home);
}

void LoginFlow::GoOnFromDevice(const std::string& why) {
  if (_hasLeft || !_isWaitingForServer) {
    return;
  }
  // An ordinary event for a developer's server, so a warning: the connection goes on trying by itself.
  Log::Warning("{}; playing from this device", why);
  OnFirstLoginServerComplete(_isFirstLaunch);
}

void LoginFlow::OnConnectFailed(const std::string& reason) {
  GoOnFromDevice(fmt::format("no connection to the game server ({})", reason));
}

void LoginFlow::OnLoginRefused(int status) {
  GoOnFromDevice(fmt::format("the game server refused the login with status {}", status));
}

void LoginFlow::onLoginTaskError() {
  GoOnFromDevice("the server list named no game server");
}

void LoginFlow::LoadDevLoginPanel() {
  LoadManager::UILoadAsync(ResPath::DEV_LOGIN_OPTIONS,
                           [](Ref<GameObject> panel) { panel->SetParent(UIManager::Instance().BaseLayer); });
}

void LoginFlow::OnDevLoginOK(const LoginFlowOptionsData& choice) {
  GlobalData::Instance().DeviceIDByLocal = choice.deviceId.empty() ? std::nullopt : std::optional(choice.deviceId);
  if (choice.list.empty()) {
    GlobalData::Instance().GameIp = choice.ip;
    CreateIPLoginTasks();
  } else {
    CreateAutoLoginTasks();
  }
  if (_isWaitingForServer && !_serverWaitTimer && !_hasLeft) {
    const auto giveUp = [this] {
      _serverWaitTimer.reset();
      GoOnFromDevice("the game server did not answer the login in time");
    };
    _serverWaitTimer = TimerManager::Register(kServerWaitSeconds, {this, giveUp});
  }
  StartLoginTasks();
}

void LoginFlow::InitTaskList() {
  // The old chain's steps go with it, and so does any request that one of them waits for.
  _loginTasks = std::make_unique<TaskList>("defaultTaskName");
  _loginTasks->OnCompleted = {this, &LoginFlow::OnLoginTaskCompleted};
  _loginTasks->OnError = {this, &LoginFlow::onLoginTaskError};
}

void LoginFlow::CreateAutoLoginTasks() {
  InitTaskList();
  _loginTasks->Add(std::make_shared<TaskPlatformLogin>("TaskPlatformLogin"));
  const auto serverList = std::make_shared<TaskServerList>("TaskServerList");
  serverList->OnError = {this, &LoginFlow::onLoginTaskError};  // The chain passes on no step's error.
  _loginTasks->Add(serverList);
  _loginTasks->Add(std::make_shared<TaskConnectServer>("TaskConnectServer"));
}

void LoginFlow::CreateIPLoginTasks() {
  InitTaskList();
  _loginTasks->Add(std::make_shared<TaskConnectServer>("TaskConnectServer"));
}

void LoginFlow::StartLoginTasks() const {
  if (_loginTasks) {
    _loginTasks->Begin();
  }
}

void LoginFlow::OnStartLogin() {
  Json body = LoginRequest::Body();
  if (Host::Instance().isDebugBuild) {
    GlobalData::Instance().JumpServer = false;
  }
  LoginProgress::Report(LoginProgress::kLoginSent);
  NetManager::Instance().Send(RequestId::LOGIN, std::move(body));  // The reply is for the handler of its id.
}

}  // namespace velmarsk
