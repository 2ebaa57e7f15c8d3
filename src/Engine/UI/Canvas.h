#pragma once

#include "Engine/Render/DrawState.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Draws everything below it as one unit, in the order of the hierarchy. By itself it stands in the world, like a
/// health bar over a head. Inside another canvas it lifts its part out of that one's order and clipping.
class Canvas : public Component, public DrawGroup {
 public:
  void Apply(DrawState& state) const override;

  SortingLayer sortingLayer;
  int sortingOrder = 0;

 protected:
  void WhenAttached() override;

  TEMPLATE_FIELDS(Canvas, Component, sortingLayer, sortingOrder)
};

/// A canvas that covers the screen, in front of the world. The world positions of what it holds are screen units.
class ScreenCanvas : public Canvas {
 public:
  void Apply(DrawState& state) const override;

 protected:
  void WhenAttached() override;

  TEMPLATE_FIELDS(ScreenCanvas, Canvas, )
};

/// Cuts off whatever on and below its object reaches beyond the object's rectangle, for the eye and for the pointer.
class ClipRect : public Component, public DrawGroup {
 public:
  void Apply(DrawState& state) const override;

 protected:
  void WhenAttached() override;

  TEMPLATE_FIELDS(ClipRect, Component, )
};

}  // namespace velmarsk
