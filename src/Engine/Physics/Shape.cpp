#include "Engine/Physics/Shape.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "Engine/Physics/Outline.h"

namespace velmarsk {
namespace {

Rect BoundsOf(Shape::Piece points, float radius) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) {
    bounds = bounds.Including(point);
  }
  return {bounds.min - radius, bounds.max + radius};
}

/// The corner after corner `i`, going round.
Vec2 NextCorner(Shape::Piece piece, size_t i) {
  return i + 1 < piece.size() ? piece[i + 1] : piece[0];
}

/// Whether the shadows of the pieces on `axis`, which may have any length, are more than `distance` apart.
bool Separates(Vec2 axis, Shape::Piece a, Shape::Piece b, float distance) {
  struct Shadow {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();
  };
  const auto shadowOf = [&](Shape::Piece piece) {
    Shadow shadow;
    for (const Vec2& point : piece) {
      const float along = glm::dot(axis, point);
      shadow.min = std::min(shadow.min, along);
      shadow.max = std::max(shadow.max, along);
    }
    return shadow;
  };
  const auto shadowA = shadowOf(a);
  const auto shadowB = shadowOf(b);
  return std::max(shadowA.min - shadowB.max, shadowB.min - shadowA.max) > distance * glm::length(axis);
}

/// Tries the axes that `a` offers: across each edge, and from each corner to `b` if that is a circle's centre.
bool HasSeparatingAxis(Shape::Piece a, Shape::Piece b, float distance) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 edge = NextCorner(a, i) - a[i];
    if (Separates({edge.y, -edge.x}, a, b, distance) || (b.size() == 1 && Separates(b[0] - a[i], a, b, distance))) {
      return true;
    }
  }
  return false;
}

/// Whether a circle's centre lies within `distance` of a convex piece of either winding: inside it, or that near one
/// of its sides. The same answer as the separating axes give, with a side's distance in place of a corner's axis.
bool IsPointWithin(Vec2 point, Shape::Piece piece, float distance) {
  // Most centres that get this far are inside, which the turns alone tell; the distances are worked out only when not.
  bool left = true;
  bool right = true;
  for (size_t i = 0; i < piece.size() && (left || right); ++i) {
    const Vec2 from = piece[i];
    const float turn = Cross(NextCorner(piece, i) - from, point - from);
    left = left && turn >= 0;
    right = right && turn <= 0;
  }
  if (left || right) {
    return true;
  }
  const float reach = distance * distance;
  for (size_t i = 0; i < piece.size(); ++i) {
    const Vec2 from = piece[i];
    const Vec2 side = NextCorner(piece, i) - from;
    const float length = glm::dot(side, side);
    const float along = length > 0 ? std::clamp(glm::dot(point - from, side) / length, 0.0f, 1.0f) : 0.0f;
    const Vec2 offset = point - (from + side * along);
    if (glm::dot(offset, offset) <= reach) {
      return true;
    }
  }
  return false;
}

/// For pieces whose bounds meet. Box2D's own test can miss a small shape in the middle of a very large one.
bool AreWithin(Shape::Piece a, Shape::Piece b, float distance) {
  if (a.size() == 1 && b.size() == 1) {
    return glm::distance(a[0], b[0]) <= distance;
  }
  if (a.size() == 1 && b.size() >= 3) {
    return IsPointWithin(a[0], b, distance);
  }
  if (b.size() == 1 && a.size() >= 3) {
    return IsPointWithin(b[0], a, distance);
  }
  return !HasSeparatingAxis(a, b, distance) && !HasSeparatingAxis(b, a, distance);
}

std::optional<float> DistanceToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
  const float aside = Cross(direction, center - origin);
  if (std::abs(aside) > radius) {
    return std::nullopt;
  }
  const float distance = glm::dot(direction, center - origin) - std::sqrt(radius * radius - aside * aside);
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> DistanceToSegment(Vec2 origin, Vec2 direction, Vec2 from, Vec2 to) {
  // Neighbours work out the same side for the point they share, so no ray slips between them.
  const float fromSide = Cross(direction, from - origin);
  const float toSide = Cross(direction, to - origin);
  if (fromSide == toSide || std::min(fromSide, toSide) > 0 || std::max(fromSide, toSide) < 0) {
    return std::nullopt;
  }
  const float distance = glm::dot(direction, Lerp(from - origin, to - origin, fromSide / (fromSide - toSide)));
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

Shape Shape::Of(Kind kind, std::vector<Vec2> points, float radius) {
  Shape shape;
  shape._kind = kind;
  shape._radius = radius;
  shape._points = std::move(points);
  shape.Measure();
  return shape;
}

Shape Shape::Circle(Vec2 center, float radius) {
  return Of(Kind::Circle, {center}, radius);
}

Shape Shape::Box(const Rect& rect) {
  return Of(Kind::Convex, {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
}

Shape Shape::Polygon(std::span<const Vec2> outline) {
  std::vector<Vec2> corners = SimplifyOutline(outline);
  if (corners.size() <= kMostCorners && IsConvex(corners)) {
    return Of(Kind::Convex, std::move(corners));
  }
  return Of(Kind::Triangles, Triangulate(std::move(corners)));
}

Shape Shape::Chain(std::vector<Vec2> points) {
  return Of(Kind::Chain, std::move(points));
}

void Shape::Place(const Shape& original, const Affine& placement) {
  _kind = original._kind;
  _radius = original._radius * std::max(glm::length(placement.x), glm::length(placement.y));
  if (original._points.size() == 1) {
    // A circle, as most moving colliders are: its centre has no winding to keep, and is its own bounds.
    const Vec2 center = placement.Point(original._points.front());
    if (!(_radius <= kWorldReach) || !IsWithinWorld(center)) {
      _points.clear();
      _bounds = Rect();
      return;
    }
    _points.resize(1);
    _points.front() = center;
    _bounds = {center - _radius, center + _radius};
    return;
  }
  _points.resize(original._points.size());
  std::ranges::transform(original._points, _points.begin(), [&](Vec2 point) { return placement.Point(point); });
  if (placement.Determinant() < 0) {
    std::ranges::reverse(_points);
  }
  // Measured on the way, as Measure would.
  if (IsEmpty() || !(_radius <= kWorldReach)) {
    _points.clear();
    _bounds = Rect();
    return;
  }
  Rect bounds{_points.front(), _points.front()};
  for (const Vec2& point : _points) {
    if (!IsWithinWorld(point)) {
      _points.clear();
      _bounds = Rect();
      return;
    }
    bounds = bounds.Including(point);
  }
  _bounds = {bounds.min - _radius, bounds.max + _radius};
}

void Shape::Measure() {
  _bounds = IsEmpty() ? Rect() : BoundsOf(_points, _radius);
}

size_t Shape::PieceCount() const {
  if (IsEmpty()) {
    return 0;
  }
  switch (_kind) {
    case Kind::Triangles:
      return _points.size() / 3;
    case Kind::Chain:
      return _points.size() - 1;
    default:
      return 1;
  }
}

Shape::Piece Shape::GetPiece(size_t index) const {
  switch (_kind) {
    case Kind::Triangles:
      return Piece(_points).subspan(index * 3, 3);
    case Kind::Chain:
      return Piece(_points).subspan(index, 2);
    default:
      return _points;
  }
}

bool Shape::Overlaps(const Shape& other) const {
  if (!BoundsMeet(_bounds, other._bounds) || IsEmpty() || other.IsEmpty()) {
    return false;
  }
  if (_points.size() == 1 && other._points.size() == 1) {
    // Two circles, as shots and enemies are: what AreWithin would work out for their centres.
    return glm::distance(_points.front(), other._points.front()) <= _radius + other._radius;
  }
  // A shape of one piece has that piece's bounds, which have just been tried.
  const size_t pieces = PieceCount();
  const size_t otherPieces = other.PieceCount();
  if (pieces == 1 && otherPieces == 1) {
    return AreWithin(_points, other._points, _radius + other._radius);
  }
  for (size_t i = 0; i < pieces; ++i) {
    const Rect bounds = BoundsOf(GetPiece(i), _radius);
    if (!BoundsMeet(bounds, other._bounds)) {
      continue;
    }
    for (size_t j = 0; j < otherPieces; ++j) {
      if (BoundsMeet(bounds, BoundsOf(other.GetPiece(j), other._radius)) &&
          AreWithin(GetPiece(i), other.GetPiece(j), _radius + other._radius)) {
        return true;
      }
    }
  }
  return false;
}

std::optional<float> Shape::DistanceAlong(Vec2 origin, Vec2 direction) const {
  if (_kind == Kind::Circle && !IsEmpty()) {
    return DistanceToCircle(origin, direction, _points.front(), _radius);
  }
  std::optional<float> nearest;
  for (size_t i = 0; i < PieceCount(); ++i) {
    const Piece piece = GetPiece(i);
    for (size_t corner = 0; corner < piece.size(); ++corner) {
      const auto distance = DistanceToSegment(origin, direction, piece[corner], piece[(corner + 1) % piece.size()]);
      if (distance && (!nearest || *distance < *nearest)) {
        nearest = distance;
      }
    }
  }
  return nearest;
}

void Shape::AddMoments(Moments& moments) const {
  if (_kind == Kind::Circle && !IsEmpty()) {
    const glm::dvec2 center = _points.front();
    const double area = std::numbers::pi * _radius * _radius;
    moments.area += area;
    moments.first += area * center;
    moments.second += area * (0.5 * _radius * _radius + glm::dot(center, center));
    return;
  }
  // Each edge spans a signed triangle with the origin. Those of a chain's segment, there and back, cancel out.
  for (size_t i = 0; i < PieceCount(); ++i) {
    const Piece piece = GetPiece(i);
    for (size_t corner = 0; corner < piece.size(); ++corner) {
      const glm::dvec2 a = piece[corner];
      const glm::dvec2 b = piece[(corner + 1) % piece.size()];
      const double area = (a.x * b.y - a.y * b.x) / 2;
      moments.area += area;
      moments.first += area * (a + b) / 3.0;
      moments.second += area * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
    }
  }
}

}  // namespace velmarsk
