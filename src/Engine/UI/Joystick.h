#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// An on-screen stick. A press anywhere on its object's rectangle grabs it; dragging pushes the knob away from the
/// centre, up to `radius`, and the direction is the push as a share of it. Releasing lets the knob spring back.
///
/// Fixed, the stick stays where the template put it. Floating, it is hidden until a press, then appears under the
/// finger, and follows the finger when it is pulled further than the radius.
class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  enum class Mode { Fixed, Floating };
  BOOST_DESCRIBE_NESTED_ENUM(Mode, Fixed, Floating)

  /// From -1 to 1 on each axis, at most 1 long; zero while released.
  Vec2 Direction() const { return _direction; }
  bool IsHeld() const { return _held; }
  void SetMode(Mode newMode);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// The ring, and the knob inside it.
  Ref<GameObject> background;
  Ref<GameObject> handle;
  /// How far the knob travels, in screen units.
  float radius = 110;
  /// Pushes shorter than this share of the radius count as none.
  float deadZone = 0.08f;
  Mode mode = Mode::Fixed;

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  void Push(Vec2 screenPoint);
  void Let();

  Vec2 _direction{0};
  bool _held = false;

  TEMPLATE_FIELDS(Joystick, Component, background, handle, radius, deadZone, mode)
};

}  // namespace velmarsk
