#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>

namespace velmarsk {

// X points right and y up, in the world and on screen. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

/// Drops the fraction. Unlike a cast it is defined for every value: too large saturates, and NaN gives 0.
template <std::signed_integral Int = int, std::floating_point Real>
Int TruncateToInt(Real value) {
  constexpr Int kMin = std::numeric_limits<Int>::min();
  constexpr Int kMax = std::numeric_limits<Int>::max();
  if (std::isnan(value)) {
    return 0;
  }
  if (value >= static_cast<Real>(kMax)) {
    return kMax;
  }
  return value <= static_cast<Real>(kMin) ? kMin : static_cast<Int>(value);
}

inline int FloorToInt(float value) {
  return TruncateToInt(std::floor(value));
}

inline int CeilToInt(float value) {
  return TruncateToInt(std::ceil(value));
}

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(float value) {
  return TruncateToInt(std::nearbyint(value));
}

/// A sum that stops at the ends of its type, for amounts that come from a save or the server.
template <std::signed_integral Int>
Int SaturatingAdd(Int value, std::type_identity_t<Int> change) {
  if (Int sum = 0; !__builtin_add_overflow(value, change, &sum)) {
    return sum;
  }
  return change > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// The point `t` of the way from `from` to `to`. `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

inline float AngleOf(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

/// Distances inward from the four sides of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle from its lower-left to its upper-right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at `share` of the width and height.
  Vec2 At(Vec2 share) const { return min + Size() * share; }

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Inset(const Edges& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

  bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it sends the two unit vectors and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  /// The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(Point(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
  }

  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// A map that flattens the plane has no inverse; it gives one that sends everything to zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    const float factor = std::isnormal(determinant) ? 1 / determinant : 0;
    Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace velmarsk
