/*
 * Keeps the lock flag and its two pictures in step, so that exactly one picture is active after
 * each update.
 */
#include "Game/UI/SkillChoice/ItemLockButton.h"

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Image.h"

namespace velmarsk {

void ItemLockButton::OnBase() {
  _view->OnTapAction = {this, &ItemLockButton::OnTap};
}

void ItemLockButton::UpdateLockState(bool isLock) {
  IsLock = isLock;
  _view->ImageLock->Object().SetActive(isLock);
  _view->ImageUnLock->Object().SetActive(!isLock);
}

void ItemLockButton::SetActive(bool active) {
  _view->Object().SetActive(active);
}

void ItemLockButton::OnTap() {
  UpdateLockState(!IsLock);
  // Sent after the flip, so a listener that reads IsLock sees the new state.
  EventCenter::Instance().Emit<ItemLockButton*>(EventId::SKILL_LOCK, this);
}

}  // namespace velmarsk
