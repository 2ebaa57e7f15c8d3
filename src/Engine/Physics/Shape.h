#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

/// Physics happens within this distance of the origin on each axis.
inline constexpr float kWorldReach = 1e6f;

/// False for NaN too.
inline bool IsWithinWorld(Vec2 point) {
  return std::abs(point.x) <= kWorldReach && std::abs(point.y) <= kWorldReach;
}

/// Unlike an intersection, this counts rectangles that only touch or have no area.
inline bool BoundsMeet(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// The geometry of a collider, as convex pieces. Flattened to a line or a point it still overlaps what it lies in. An
/// empty one meets nothing.
class Shape {
 public:
  enum class Kind { Circle, Convex, Triangles, Chain };
  using Piece = std::span<const Vec2>;

  /// Of one piece; Box2D takes no more.
  static constexpr size_t kMostCorners = 8;

  /// Sums over the area, about the origin: what centre of mass and inertia come from.
  struct Moments {
    double area = 0;
    glm::dvec2 first{0};
    double second = 0;
  };

  static Shape Circle(Vec2 center, float radius);
  static Shape Box(const Rect& rect);
  /// Any outline that SimplifyOutline accepts.
  static Shape Polygon(std::span<const Vec2> outline);
  static Shape Chain(std::vector<Vec2> points);

  /// Becomes the image of `original`, or empty when that leaves the world. A circle stays one, and takes the larger
  /// scale. Mirroring keeps the winding.
  void Place(const Shape& original, const Affine& placement);

  Kind GetKind() const { return _kind; }
  bool IsEmpty() const { return _points.empty(); }
  const std::vector<Vec2>& Points() const { return _points; }
  float Radius() const { return _radius; }
  const Rect& Bounds() const { return _bounds; }

  /// A piece is a circle's centre, a chain's segment, or a polygon's corners counter-clockwise.
  size_t PieceCount() const;
  Piece GetPiece(size_t index) const;

  bool Overlaps(const Shape& other) const;
  /// How far the ray goes before it meets the shape. `direction` is a unit vector.
  std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;
  void AddMoments(Moments& moments) const;

 private:
  static Shape Of(Kind kind, std::vector<Vec2> points, float radius = 0);
  void Measure();

  Kind _kind = Kind::Circle;
  float _radius = 0;
  Rect _bounds;
  std::vector<Vec2> _points;
};

}  // namespace velmarsk
