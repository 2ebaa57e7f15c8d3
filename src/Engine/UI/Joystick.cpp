/*
 * Turns a press and the drags after it into a direction at most 1 long. Push sets the direction
 * and moves the knob, and in floating mode the ring; Let resets them on release or disable.
 */
#include "Engine/UI/Joystick.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void Joystick::SetMode(Mode newMode) {
  mode = newMode;
  // During a hold the ring stays as it is, and Let hides it afterwards if the mode is Floating by
  // then.
  if (background && !_held) {
    background->SetActive(mode == Mode::Fixed);
  }
}

void Joystick::WhenStarted() {
  SetMode(mode);
}

void Joystick::WhenDisabled() {
  Let();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  _held = true;
  if (mode == Mode::Floating && background) {
    background->SetPosition(Vec3(event.position, background->Position().z));
    background->SetActive(true);
  }
  Push(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  // Drags that still arrive after a disable has let go are ignored.
  if (_held) {
    Push(event.position);
  }
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
  Let();
}

void Joystick::Push(Vec2 screenPoint) {
  if (!background || radius <= 0) {
    return;
  }
  const Vec2 centre(background->Position());
  Vec2 push = screenPoint - centre;
  const float length = glm::length(push);
  if (length > radius) {
    // With radius 110 and the finger 220 to the right, push becomes 110, and a floating ring moves
    // to 110 behind the finger.
    push *= radius / length;
    if (mode == Mode::Floating) {
      // The ring trails the finger, so that turning back answers at once.
      background->SetPosition(Vec3(screenPoint - push, background->Position().z));
    }
  }
  _direction = glm::length(push) < deadZone * radius ? Vec2(0) : push / radius;
  if (handle) {
    handle->SetPosition(Vec3(Vec2(background->Position()) + push, handle->Position().z));
  }
}

void Joystick::Let() {
  _held = false;
  _direction = Vec2(0);
  if (handle && background) {
    handle->SetPosition(Vec3(Vec2(background->Position()), handle->Position().z));
  }
  if (background && mode == Mode::Floating) {
    background->SetActive(false);
  }
}

}  // namespace velmarsk
