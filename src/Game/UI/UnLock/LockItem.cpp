#include "Game/UI/UnLock/LockItem.h"

#include "Engine/UI/Button.h"
#include "Game/Const/KeyId.h"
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
  // A feature without a warning of its own still says why nothing opens, in place of an empty tip.
  const std::string_view key = UnLockManager::GetWarnTips(FunctionType);
  UITools::ShowWarningTip(key.empty() ? KeyId::error_tips_not_open : key);
}

}  // namespace velmarsk
