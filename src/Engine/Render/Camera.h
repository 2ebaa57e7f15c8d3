#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Looks at the world from its object, without perspective. Screen points are in logical units from the lower left;
/// viewport points run from 0 to 1.
class Camera : public Component {
 public:
  /// The running camera that was enabled last. Without one, world units are screen units.
  static Ref<Camera> Main();

  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  /// The part of the world that is in view.
  Rect View() const;

  /// Half the height of the view, in world units.
  float halfHeight = 13.5f;
  Color background = kBlack;

 protected:
  void WhenEnabled() override;

  TEMPLATE_FIELDS(Camera, Component, halfHeight, background)
};

}  // namespace velmarsk
