#include "Game/UI/UnLock/LockItem.h"

#include "Engine/UI/Button.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/UnLock/UnLockManager.h"

namespace velmarsk {

void LockItem::WhenWoken() {
  _button = Object().GetComponent<Button>();
  _button->onClick += {this, &LockItem::ShowWarning};
}

void LockItem::WhenStarted() {
  UnLockManager::Instance().Assign(this);
}

void LockItem::UpdateLockState(bool isOpen) {
  _unLock = isOpen;
  if (_selectable) {
    _selectable->interactable = isOpen;
  }
  _button->SetEnabled(!isOpen);
  MaskGameObject->SetActive(Mask != isOpen);
}

void LockItem::ShowWarning() {
  UITools::ShowWarningTip(UnLockManager::GetWarnTips(FunctionType));
}

}  // namespace velmarsk
