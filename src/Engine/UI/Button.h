#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace velmarsk {

/// Raises `onClick` when a graphic on or below its object is tapped, and `onPress` and `onRelease` as a finger comes
/// down on it and lifts again, for a button that acts while it is held. A button switched off while held is released.
class Button : public Control {
 public:
  void Click() override { onClick.Raise(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool IsHeld() const { return _held; }

  Signal<> onClick;
  Signal<> onPress;
  Signal<> onRelease;

 protected:
  void WhenDisabled() override;

 private:
  bool _held = false;

  TEMPLATE_FIELDS(Button, Control, onClick, onPress, onRelease)
};

}  // namespace velmarsk
