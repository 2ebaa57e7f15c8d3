#pragma once

#include "Engine/Scene/Component.h"
#include "Game/UI/UnLock/FunctionType.h"

namespace velmarsk {

class Button;
class Control;

/// Keeps a control of the lobby locked until its feature opens. It sits on a child that covers the control, beside a
/// Button that catches the taps meanwhile. On the control's own object, a guide would take that Button for the control.
class LockItem : public Component {
 public:
  bool UnLock() const { return _unLock; }
  void SetUnLock(bool isOpen) { UpdateLockState(isOpen); }
  void UpdateLockState(bool isOpen);

  velmarsk::FunctionType FunctionType = velmarsk::FunctionType::EVOLVE;
  /// True: `MaskGameObject` shows while the feature is locked. False: only once it is open.
  bool Mask = true;
  Ref<GameObject> MaskGameObject;

 protected:
  void WhenWoken() override;
  void WhenStarted() override;

 private:
  void ShowWarning();

  bool _unLock = false;
  Ref<Button> _button;
  OptionalRef<Control> _selectable;

  TEMPLATE_FIELDS(LockItem, Component, FunctionType, Mask, MaskGameObject, _selectable)
};

}  // namespace velmarsk
