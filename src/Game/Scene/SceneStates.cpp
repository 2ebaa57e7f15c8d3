/*
 * Does the work of entering and leaving scenes: the lobby shows the main screen's layer, while
 * battles and car runs hide it. Neither StateEnd shows it again; that is left to
 * HomeState::StateBegin.
 */
#include "Game/Scene/SceneStates.h"

#include "Game/Car/CarManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void HomeState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(true);
  UnLockManager::Instance().CheckUpdate();
}

void FightState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(false);
  UserManager& user = UserManager::Instance();
  // The balance is not checked here: 30 becomes 25, and with 3 left SetEnergy is handed -2.
  user.SetEnergy(user.Energy() - kEnergyCost);
}

void FightState::StateEnd() {
  FightManager::Instance().Release();
}

void CarState::StateBegin() {
  UIManager::Instance().MainUILayer->SetActive(false);
}

void CarState::StateEnd() {
  CarManager::Instance().LeaveRun();
}

}  // namespace velmarsk
