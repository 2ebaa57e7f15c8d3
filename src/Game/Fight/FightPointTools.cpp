/*
 * Computes points in the battle's plane, either drawn at random or brought inside a rectangle.
 * GetCorrectionPos combines the mirror and the clamp; the random functions take two draws each
 * from the shared stream, so an added or dropped draw shifts the results that follow.
 */
#include "Game/Fight/FightPointTools.h"

#include "Engine/Base/Random.h"

namespace velmarsk::FightPointTools {
namespace {

constexpr float kFullTurn = 6.2831855f;

/// The minimum bounds count as inside, the maximum ones do not.
bool LiesIn(const Rect& rect, Vec2 point) {
  return point.x >= rect.min.x && point.x < rect.max.x && point.y >= rect.min.y && point.y < rect.max.y;
}

float SquaredDistance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

Vec2 GetMirrorPoint(Vec2 point, Vec2 relative) {
  // The point (1, 2) through (5, 5) gives (9, 8).
  return relative * 2.0f - point;
}

Vec2 GetClosestPoint(const Rect& rect, Vec2 point) {
  return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

Vec2 GetCorrectionPos(const Rect& bounds, Vec2 position, Vec2 center) {
  if (LiesIn(bounds, position)) {
    return position;
  }
  const Vec2 mirror = GetMirrorPoint(position, center);
  if (LiesIn(bounds, mirror)) {
    return mirror;
  }
  const Vec2 clamped = GetClosestPoint(bounds, position);
  const Vec2 clampedMirror = GetClosestPoint(bounds, mirror);
  // The farther one wins, and a tie goes to the mirror. With bounds from 0 to 10, centre (2, 5)
  // and position (12, 5), the candidates are (10, 5) and (0, 5), and (10, 5) is taken. A clamped
  // point may lie on the maximum bound, which LiesIn does not count as inside.
  return SquaredDistance(clamped, center) > SquaredDistance(clampedMirror, center) ? clamped : clampedMirror;
}

Vec2 GetRandomPosInCircle(float min, float max) {
  Random& random = Random::Shared();
  // Even in radius and not in area, so points crowd towards the middle: from 0 to 10, half of them
  // fall within 5.
  const float radius = random.Range(min, max);
  const float angle = random.Range(0.0f, kFullTurn);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec2 GetRandomPosInRect(float xt, float yt, float xb, float yb) {
  Random& random = Random::Shared();
  const float x = random.Range(xt, xb);
  const float y = random.Range(yt, yb);
  return {x, y};
}

}  // namespace velmarsk::FightPointTools
