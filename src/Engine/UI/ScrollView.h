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
  void StopMoving() { _velocity = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;

 protected:
  void WhenDisabled() override;

 private:
  void LateUpdate() override;
  void Coast(float seconds);

  /// The local positions of the content at which it covers the viewport.
  Rect Range() const;
  Vec2 Position() const;
  /// On the axes that scroll only.
  void MoveTo(Vec2 position);
  Vec2 ToViewport(Vec2 screenPoint) const;

  Ref<GameObject> _content;
  bool _dragging = false;
  /// From the pointer to the content's position, for the length of a drag.
  Vec2 _grip;
  Vec2 _lastPosition;
  Vec2 _velocity;

  TEMPLATE_FIELDS(ScrollView, Component, _content, horizontal, vertical, inertia)
};

}  // namespace velmarsk
