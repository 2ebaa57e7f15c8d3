#pragma once

#include "Engine/Base/Math.h"

namespace velmarsk {

class GameObject;

/// The rectangle of an object of the user interface, hung in its parent's.
///
/// The two anchors are points of the parent's rectangle, as shares of its size. Where they are apart, this rectangle
/// stretches with the parent. The pivot is the point of this rectangle at which the object sits, turns and scales.
class RectTransform {
 public:
  explicit RectTransform(GameObject& object) : _object(object) {}

  Vec2 AnchorMin() const { return _shape.anchorMin; }
  Vec2 AnchorMax() const { return _shape.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _shape.pivot; }
  void SetPivot(Vec2 pivot);

  /// The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }
  /// The size beyond the span of the anchors: the whole size unless the rectangle stretches.
  Vec2 SizeDelta() const { return _shape.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The lower-left corner's distance from the lower anchor, and the upper-right corner's from the upper one.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// The rectangle in the object's own space.
  Rect Local() const { return {-_size * Pivot(), _size * (Vec2(1) - Pivot())}; }
  /// The upright box around it in the world, which for a screen canvas is the screen.
  Rect WorldBounds() const;

 private:
  friend class Cloner;
  friend class GameObject;

  struct Shape {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
  };

  Rect AnchorSpan() const;
  /// Follows a change of the shape or of the parent's rectangle, down through the children.
  void Refresh();

  GameObject& _object;
  Shape _shape;
  Vec2 _size;
};

}  // namespace velmarsk
