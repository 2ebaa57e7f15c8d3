/*
 * Draws a line of points as a ribbon with a disc at each end, the wider rim first so that the band
 * then covers all but its edge.
 */
#include "Engine/Render/LineStrip.h"

#include "Engine/Render/Painter.h"

namespace velmarsk {

void LineStrip::Draw(Painter& painter) const {
  if (points.size() < 2) {
    return;
  }
  if (worldSpace) {
    painter.UseWorldSpace();
  }
  painter.UseOwnColors();
  if (outline > 0) {
    DrawBand(painter, 2 * outline, outlineColor);
  }
  // The tint already holds the colour's alpha, which would otherwise count twice.
  DrawBand(painter, 0, GetColor().WithAlpha(1));
}

void LineStrip::DrawBand(Painter& painter, float extraThickness, Color color) const {
  std::vector<Painter::Knot> knots;
  for (const Vec2& point : points) {
    // Needs at least two points, or this divides by zero.
    const float along = static_cast<float>(knots.size()) / static_cast<float>(points.size() - 1);
    knots.push_back({point, Lerp(thickness.x, thickness.y, along) + extraThickness, color});
  }
  painter.Ribbon(knots);
  for (const Painter::Knot& end : {knots.front(), knots.back()}) {
    painter.Quad(Atlas::Instance().Disc(), Rect::Around(end.position, Vec2(end.thickness)), {}, color);
  }
}

}  // namespace velmarsk
