#pragma once

#include <span>
#include <vector>

#include "Engine/Base/Math.h"

// The small linear programs of reciprocal avoidance: find the velocity within a speed limit that lies in every one of
// a set of half-planes and is nearest to the preferred one, or, when no velocity lies in all of them, the one that
// leaves the worst of them least broken. Not for use outside this folder.
namespace velmarsk::crowd {

/// The velocities on the left of a directed line: Cross(direction, velocity - point) >= 0. The direction is a unit
/// vector.
struct HalfPlane {
  Vec2 point;
  Vec2 direction;
};

inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// How far `velocity` lies outside `plane`; negative inside.
inline float Violation(const HalfPlane& plane, Vec2 velocity) {
  return Cross(plane.direction, plane.point - velocity);
}

/// Starting from the preferred velocity clamped to `speed`, moves `velocity` into each plane in turn. Returns the
/// number of planes met, which is all of them unless there is no room; `velocity` is then the best for the planes
/// before the one that failed.
size_t NearestVelocity(std::span<const HalfPlane> planes, float speed, Vec2 preferred, Vec2& velocity);

/// For when NearestVelocity failed at plane `failed`: keeps the first `hard` planes, the obstacles', and moves
/// `velocity` to where the worst broken of the others is broken least. `scratch` is only for room.
void LeastBrokenVelocity(std::span<const HalfPlane> planes, size_t hard, size_t failed, float speed, Vec2& velocity,
                         std::vector<HalfPlane>& scratch);

}  // namespace velmarsk::crowd
