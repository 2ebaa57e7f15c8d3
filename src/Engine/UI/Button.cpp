/*
 * Pairs presses with releases through _held, which is cleared before onRelease is raised, so
 * lifting the finger after a disable raises nothing more.
 */
#include "Engine/UI/Button.h"

namespace velmarsk {

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (interactable && !_held) {
    _held = true;
    onPress.Raise();
  }
}

void Button::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  if (std::exchange(_held, false)) {
    onRelease.Raise();
  }
}

void Button::WhenDisabled() {
  Control::WhenDisabled();
  if (std::exchange(_held, false)) {
    onRelease.Raise();
  }
}

}  // namespace velmarsk
