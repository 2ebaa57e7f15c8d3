#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Host.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class GameObject;

/// What an object inherits from those above it when it is drawn or pointed at.
struct DrawState {
  /// The place in the drawing order. Equal places are drawn in the order of the hierarchy.
  struct Order {
    bool onScreenCanvas = false;
    SortingLayer layer;
    int order = 0;
    /// The negated z: what is farther away comes first.
    float nearness = 0;

    auto operator<=>(const Order&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
  };

  /// The state at the top level of the scene.
  static DrawState OfWorld();
  static DrawState Of(const GameObject& object);
  /// Applies the DrawGroups of the next object down.
  void Enter(const GameObject& object);

  Affine worldToScreen;
  /// In screen units.
  Rect clip{Vec2(0), kScreenSize};
  Color tint;
  bool grey = false;
  bool blocksPointer = true;
  /// Inside a canvas everything takes the canvas's place in the order.
  bool inCanvas = false;
  Order order;
};

/// A component that changes how everything on and below its object is drawn.
class DrawGroup {
 public:
  virtual void Apply(DrawState& state) const = 0;

 protected:
  ~DrawGroup() = default;
};

}  // namespace velmarsk
