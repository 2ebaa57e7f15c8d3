#include "Game/Scene/SceneStates.h"

#include "Game/Common/UIManager.h"

namespace velmarsk {

void HomeState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(true);
}

void FightState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(false);
}

void CarState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(false);
}

}  // namespace velmarsk
