/*
 * Works out a rectangle's size and anchor point from its parent's rectangle. Changes of shape go
 * through Refresh, which carries them down to child rectangles, whereas a change of position only
 * marks placements as stale. The position itself is the object's own offset, shared with its local
 * position.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min != _shape.anchorMin || max != _shape.anchorMax) {
    _shape.anchorMin = min;
    _shape.anchorMax = max;
    Refresh();
  }
}

void RectTransform::SetPivot(Vec2 pivot) {
  _shape.pivot = pivot;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
  return _object._offset;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _object._offset = {position, _object._offset.z};
  _object.MarkMoved();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta != _shape.sizeDelta) {
    _shape.sizeDelta = sizeDelta;
    Refresh();
  }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Relies on the size delta set just above: offsets (10, 10) and (-10, -10) with a centred pivot
  // give (10, 10) + (-20, -20) * 0.5, which is zero.
  SetAnchoredPosition(min + SizeDelta() * Pivot());
}

Rect RectTransform::WorldBounds() const {
  return _object.LocalToWorld().Bounds(Local());
}

Rect RectTransform::AnchorSpan() const {
  const GameObject* parent = _object._parent;
  const Rect frame = parent && parent->_rect ? parent->_rect->Local() : Rect{};
  return {frame.At(_shape.anchorMin), frame.At(_shape.anchorMax)};
}

void RectTransform::Refresh() {
  const Rect span = AnchorSpan();
  // Between anchors 800 apart, a delta of -20 gives a size of 780.
  _size = span.Size() + _shape.sizeDelta;
  _object._anchorPoint = span.At(_shape.pivot);
  _object.MarkMoved();
  // Comes after the size is set, since each child's AnchorSpan reads this rectangle.
  for (const auto& child : _object._children) {
    if (child->_rect) {
      child->_rect->Refresh();
    }
  }
}

}  // namespace velmarsk
