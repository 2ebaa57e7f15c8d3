/*
 * Builds each collider's local shape from its fields. Setters store the new value before Reshape,
 * so that the next MakeShape reads it.
 */
#include "Engine/Physics/Colliders.h"

#include <algorithm>

namespace velmarsk {

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  Reshape();
}

Shape CircleCollider::MakeShape() const {
  return Shape::Circle(Vec2(0), *_radius);
}

void BoxCollider::SetDimensions(Vec2 dimensions) {
  _dimensions = dimensions;
  Reshape();
}

Shape BoxCollider::MakeShape() const {
  return Shape::Box(Rect::Around(Vec2(0), *_dimensions));
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Reshape();
}

void PolygonCollider::RequireOutline(const std::vector<Vec2>& points) {
  std::ranges::for_each(points, [](Vec2 point) { RequireSane(point); });
  // The polygon is discarded: building it only serves to throw on an outline that Shape::Polygon
  // refuses.
  Shape::Polygon(points);
}

Shape PolygonCollider::MakeShape() const {
  return Points().empty() ? Shape() : Shape::Polygon(Points());
}

void ChainCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Reshape();
}

void ChainCollider::RequireLine(const std::vector<Vec2>& points) {
  std::ranges::for_each(points, [](Vec2 point) { RequireSane(point); });
  // Finds the first neighbours that differ. An empty list, a single point or (1, 1), (1, 1) has
  // none and is refused.
  if (std::ranges::adjacent_find(points, std::not_equal_to()) == points.end()) {
    throw Error("a chain needs two different points");
  }
}

Shape ChainCollider::MakeShape() const {
  return Shape::Chain(Points());
}

}  // namespace velmarsk
