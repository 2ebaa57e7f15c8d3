#pragma once

#include "Engine/Base/Math.h"

namespace velmarsk {

/// In screen units.
struct PointerEvent {
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 wheel;
};

// A component implements these to hear of the pointer. An event goes to the nearest object, from the one that was hit
// upwards, that has a running component with the interface, and there to every such component.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Goes to whoever got the press, wherever the pointer is now. A drag that another object takes also ends the press.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows the release, if the pointer is still over the object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Unlike the others, these go to the object that is hit and to all above it.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

}  // namespace velmarsk
