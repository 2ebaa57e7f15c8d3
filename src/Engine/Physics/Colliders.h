#pragma once

#include <vector>

#include "Engine/Physics/Collider.h"

namespace velmarsk {

// A shape without area or length is refused: its template fails to load, and its setter throws. To shrink a collider to
// nothing, scale its object.

/// Under an uneven scale it stays round, and takes the larger one.
class CircleCollider : public Collider {
 public:
  float Radius() const { return *_radius; }
  void SetRadius(float radius);

 private:
  Shape MakeShape() const override;

  Checked<float, RequirePositive> _radius{0.5f};

  TEMPLATE_FIELDS(CircleCollider, Collider, _radius)
};

/// A rectangle around the offset. Its field is not called "size", which in a template is that of the object itself.
class BoxCollider : public Collider {
 public:
  Vec2 Dimensions() const { return *_dimensions; }
  void SetDimensions(Vec2 dimensions);

 private:
  Shape MakeShape() const override;

  Checked<Vec2, RequirePositive> _dimensions{Vec2(1)};

  TEMPLATE_FIELDS(BoxCollider, Collider, _dimensions)
};

/// The inside of an outline that does not cross itself: convex or not, wound either way, of any number of points.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return *_points; }
  void SetPoints(std::vector<Vec2> points);

 private:
  static void RequireOutline(const std::vector<Vec2>& points);
  Shape MakeShape() const override;

  Checked<std::vector<Vec2>, RequireOutline> _points;

  TEMPLATE_FIELDS(PolygonCollider, Collider, _points)
};

/// An open line for terrain, over whose joins bodies slide without catching. It blocks from one side only: from above
/// when its points run from left to right. Triggers and queries meet it from both.
class ChainCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return *_points; }
  void SetPoints(std::vector<Vec2> points);

 private:
  static void RequireLine(const std::vector<Vec2>& points);
  Shape MakeShape() const override;

  Checked<std::vector<Vec2>, RequireLine> _points;

  TEMPLATE_FIELDS(ChainCollider, Collider, _points)
};

}  // namespace velmarsk
