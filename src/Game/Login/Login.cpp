/*
 * Starts the game from the login scene: it picks a background, initialises the managers, then runs
 * a task list that opens the loading window and loads the first templates. When the list is done,
 * RESOURCE_LOAD_COMPLETE hands over. Progress comes back as UPDATE_LOGIN_PROGRESS events, heard
 * while the view is enabled and passed on to the window.
 */
#include "Game/Login/Login.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Net/NetManager.h"
#include "Core/Net/NetReciver.h"
#include "Core/Text/LocalManager.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Scene.h"
#include "Game/Const/ResPath.h"
#include "Game/Login/Loading.h"
#include "Game/Login/LoginProgress.h"
#include "Game/Net/ResponseRegister.h"
#include "Game/Pay/PayClientManager.h"
#include "Game/Pay/PayManager.h"
#include "Game/Platforms/PlatformManager.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void Login::OnEnabled() {
  EventCenter::Instance().On<float>(EventId::UPDATE_LOGIN_PROGRESS, {this, &Login::OnProgress});
}

void Login::OnDisabled() {
  EventCenter::Instance().Off<float>(EventId::UPDATE_LOGIN_PROGRESS, {this, &Login::OnProgress});
}

void Login::OnStart() {
  _view->SetBg(Random::Cosmetic().Range(1, 3));
  DoInitialize();
}

void Login::DoInitialize() {
  // Must come before the list begins, as both of its steps use LoadManager.
  InitGame();
  // Set before Begin, so the list cannot finish without its completion handler.
  _startTaskList.OnCompleted = &Login::OnStartTaskComplete;
  _startTaskList.Add(std::make_shared<TaskFunction<int>>("LoadLoading", ActionOf<int>(this, &Login::LoadLoading), 0));
  _startTaskList.Add(std::make_shared<TaskFunction<int>>("LoadRes", &Login::LoadRes, 0));
  _startTaskList.Begin();
}

void Login::InitGame() {
  LoadManager::Instance().Init();
  NetManager::Instance().Init();
  MonoManager::Instance().Init();
  TableManager::Instance().Init();
  PayClientManager::Instance().Init();
  PayManager::Instance().Init();
  NetReciver::Instance().Init(std::make_unique<ResponseRegister>());
  // Asks the platform for its language, which relies on BeforeLogin::Init having run before this
  // scene.
  LocalManager::Instance().FirstSetLanguage(PlatformManager::PF().DefaultLanguage());
}

void Login::LoadLoading(int) {
  const Ref<GameObject> window = LoadManager::UILoad(ResPath::UI_LOADING);
  window->SetParent(Scene::Instance().Root().Find("Canvas"));
  _loadingUI = window->GetComponent<LoadingBase>()->UILogic<Loading>();
  // Comes after _loadingUI is set, because OnProgress drops a number that arrives while there is
  // no window.
  LoginProgress::Report(0);
}

void Login::LoadRes(int) {
  std::vector<LoadResItem> templates;
  for (const auto path : {ResPath::UI_MANAGER, ResPath::UIFRAME_SCREEN, ResPath::UIFRAME_POP, ResPath::MAINUI}) {
    templates.push_back({ResType::PREFAB, std::string(path), kCached});
  }
  LoadManager::LoadList(templates, [](float done, float total) {
    // Scales the loaded share to this step's part of the bar: half of the load reports half of
    // kTemplatesLoaded, rounded to a whole number.
    LoginProgress::Report(std::nearbyint(done / total * LoginProgress::kTemplatesLoaded));
  });
  // Follows LoadList, which has this template among its cached ones.
  LoadManager::UILoad(ResPath::UI_MANAGER);
}

void Login::OnStartTaskComplete() {
  // The last report goes out before the event, so the bar is up to date when the listeners take
  // over.
  LoginProgress::Report(LoginProgress::kStarted);
  EventCenter::Instance().Emit(EventId::RESOURCE_LOAD_COMPLETE);
}

void Login::OnProgress(float percent) {
  if (_loadingUI) {
    _loadingUI->SetProgress(percent);
  }
}

}  // namespace velmarsk
