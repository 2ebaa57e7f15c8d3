#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

/// A component that knows how much room what it shows needs.
class LayoutContent {
 public:
  virtual float PreferredSize(Axis axis) const = 0;

 protected:
  ~LayoutContent() = default;
};

/// Base of the components that size or place rectangles. The running ones do so at the end of every frame: widths
/// first and then heights, each time sizes from the leaves up and then places from the root down.
class LayoutDriver : public Component {
 public:
  /// Lays out an object and all below it now, for code that needs the result within this frame.
  static void Rebuild(const GameObject& root);
  /// For the frame loop.
  static void RebuildAll();

 protected:
  void WhenAttached() override;
  void WhenEnabled() override;

  virtual void SizeSelf(Axis) {}
  virtual void PlaceChildren(Axis) {}

 private:
  bool _listed = false;

  TEMPLATE_FIELDS(LayoutDriver, Component, )
};

/// Sizes its object to what the text or the layout on it needs.
class SizeFitter : public LayoutDriver {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  /// Added to the size that is needed.
  Vec2 extra{0};

 protected:
  void SizeSelf(Axis axis) override;

  TEMPLATE_FIELDS(SizeFitter, LayoutDriver, fitWidth, fitHeight, extra)
};

}  // namespace velmarsk
