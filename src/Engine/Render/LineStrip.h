#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Render/Drawable.h"

namespace velmarsk {

/// A band with round ends through a list of points.
class LineStrip : public Drawable {
 public:
  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  /// Otherwise the points are in the object's space.
  bool worldSpace = false;
  /// At the first point and at the last.
  Vec2 thickness{0.2f};
  /// How far a dark rim reaches beyond the band.
  float outline = 0;
  Color outlineColor = kBlack;

 private:
  void DrawBand(Painter& painter, float extraThickness, Color color) const;

  TEMPLATE_FIELDS(LineStrip, Drawable, points, worldSpace, thickness, outline, outlineColor)
};

}  // namespace velmarsk
