#pragma once

#include "Engine/Render/DrawState.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// Base of the widgets that are tapped. One that is not interactable turns grey and ignores taps, but still catches
/// them; one that is not enabled looks as ever and lets them go on to its parents.
class Control : public Component, public PressHandler, public DrawGroup {
 public:
  void OnPointerDown(const PointerEvent&) override { _pressed = true; }
  void OnPointerUp(const PointerEvent&) override { _pressed = false; }
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) {
      Click();
    }
  }

  /// Does what a tap does, interactable or not.
  virtual void Click() = 0;

  void Apply(DrawState& state) const override {
    state.grey = state.grey || !interactable;
    if (_pressed && interactable) {
      state.tint = state.tint * pressedTint;
    }
  }

  bool interactable = true;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};

 protected:
  void WhenDisabled() override { _pressed = false; }

 private:
  bool _pressed = false;

  TEMPLATE_FIELDS(Control, Component, interactable, pressedTint)
};

}  // namespace velmarsk
