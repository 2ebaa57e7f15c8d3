/*
 * Holds the first battle until the player presses the screen. The CheckFirstGuide event decides
 * whether the tip runs; if it does, the fight is paused and OnUpdate waits for the press that
 * hides the tip, releases the pause and shows ExpGuid. The bubble's logic hides its own view on
 * BATTLE_EXP_ENOUGH.
 */
#include "Game/UI/BattleGuide/GuideFirstWarTip.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Input/Input.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void GuideFirstWarTip::OnEnabled() {
  EventCenter::Instance().On(EventId::CheckFirstGuide, {this, &GuideFirstWarTip::OnCheckFirstGuide});
  _view->SetOnUpdateAction({this, &GuideFirstWarTip::OnUpdate});
}

void GuideFirstWarTip::OnDisabled() {
  EventCenter::Instance().Off(EventId::CheckFirstGuide, {this, &GuideFirstWarTip::OnCheckFirstGuide});
}

void GuideFirstWarTip::OnCheckFirstGuide() {
  // A player with no stored value counts as being in the first battle.
  const bool isFirstBattle = LocalStorage::GetOr(kFirstBattle, kPerUser, true);
  if (!UserManager::Instance().IsRegister || !isFirstBattle) {
    _view->SetActive(false);
    return;
  }
  FightManager::Instance().PauseFight();
  _view->SkeletonAnimation->Play(_view->StartAnimation, true);
  // Stored at the start, not at the press, so a battle left while the tip shows does not bring it
  // back.
  LocalStorage::SetStorage(kFirstBattle, false, true);
  _isShowing = true;
}

void GuideFirstWarTip::OnUpdate() {
  if (!_isShowing || !Input::WasPointerPressed()) {
    return;
  }
  _isShowing = false;
  _view->SetActive(false);
  BattlePauseHold::Release(nullptr);
  _view->ExpGuid->SetActive(true);
}

void GuideFirstWarBubble::OnEnabled() {
  EventCenter::Instance().On(EventId::BATTLE_EXP_ENOUGH, {this, &GuideFirstWarBubble::OnExpEnough});
}

void GuideFirstWarBubble::OnDisabled() {
  EventCenter::Instance().Off(EventId::BATTLE_EXP_ENOUGH, {this, &GuideFirstWarBubble::OnExpEnough});
}

void GuideFirstWarBubble::OnExpEnough() {
  _view->SetActive(false);
}

}  // namespace velmarsk
