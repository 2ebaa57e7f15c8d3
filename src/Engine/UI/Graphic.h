#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// A drawable that fills its object's rectangle. These are what the pointer hits.
class Graphic : public Drawable {
 public:
  /// Otherwise the pointer goes through to what is behind.
  bool hitTarget = true;

 protected:
  void WhenAttached() override { Object().EnsureRect(); }

  TEMPLATE_FIELDS(Graphic, Drawable, hitTarget)
};

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
 public:
  void Draw(Painter&) const override {}

  TEMPLATE_FIELDS(HitArea, Graphic, )
};

}  // namespace velmarsk
