#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// Moves its content by drags and the wheel, lets it coast, and springs back when it is pulled past an end. The
/// content's parent is the viewport, and usually has a ClipRect.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<GameObject> Content() const { return _content; }
  Ref<GameObject> Viewport() const;

  /// (0, 0) shows the content's lower-left corner and (1, 1) its upper-right one. It is 0 on an axis with nothing to
  /// scroll, and setting it there does nothing.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Of the content, in units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  void StopMoving() { _velocity = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// How fast coasting dies down, per second. At 0 it never does.
  float friction = 3;

 protected:
  void WhenDisabled() override;
  void LateUpdate() override;

  /// The local positions of the content at which it covers the viewport.
  virtual Rect Range() const;
  Vec2 Position() const;
  /// On the axes that scroll only.
  void MoveTo(Vec2 position);
  bool IsDragging() const { return _dragging; }

 private:
  void Coast(float seconds);
  Vec2 ToViewport(Vec2 screenPoint) const;

  Ref<GameObject> _content;
  bool _dragging = false;
  /// From the pointer to the content's position, for the length of a drag.
  Vec2 _grip;
  Vec2 _lastPosition;
  Vec2 _velocity;

  TEMPLATE_FIELDS(ScrollView, Component, _content, horizontal, vertical, inertia, friction)
};

}  // namespace velmarsk
