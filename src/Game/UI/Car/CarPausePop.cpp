/*
 * Connects the pause window's two buttons while it is enabled and shows the distance passed to it;
 * both ways out close the window and clear CarManager's pause flag.
 */
#include "Game/UI/Car/CarPausePop.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Scene/GameSceneManager.h"

namespace velmarsk {

void CarPausePop::OnEnabled() {
  _view->OnCloseAction = {this, &CarPausePop::OnClose};
  _view->OnHomeAction = {this, &CarPausePop::OnHome};
}

void CarPausePop::OnDisabled() {
  _view->OnCloseAction = nullptr;
  _view->OnHomeAction = nullptr;
}

void CarPausePop::OnShow() {
  // The parameter is optional, and without it the text is blank rather than 0.
  const std::optional<int> distance = _view->Para.GetOptional<int>(0);
  _view->distanceText->SetText(distance ? std::to_string(*distance) : "");
}

void CarPausePop::OnClose() {
  EventCenter::Instance().Emit<bool>(EventId::PauseCar, false);
  CarManager::Instance().SetPauseWindowOpen(false);
  UIManager::Instance().CloseUI(UIDataInfo::CarPausePop);
}

// Unlike OnClose, this emits no PauseCar event, and it goes to the Home scene without crediting
// gold.
void CarPausePop::OnHome() {
  UIManager::Instance().CloseUI(UIDataInfo::CarPausePop);
  CarManager::Instance().SetPauseWindowOpen(false);
  GameSceneManager::Instance().SetState(SceneName::Home);
}

}  // namespace velmarsk
