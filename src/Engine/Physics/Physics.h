#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

}  // namespace velmarsk

/// Gravity, and questions about the colliders. Queries see the objects where they are now, not where the last step left
/// them, and find triggers too. One with a NaN in it, or one that starts outside the world, finds nothing.
namespace velmarsk::Physics {

/// (0, -9.81) until it is set.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

// The colliders on `layers` that overlap the shape, in the order in which they were enabled.

std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
/// The area may be given by any two opposite corners.
std::vector<Ref<Collider>> CollidersInArea(const Rect& area, LayerMask layers = kAllLayers);

/// The first collider on the way, leaving out those that `origin` is in. A zero direction hits nothing.
std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers = kAllLayers);

/// While frozen, the steps are skipped: bodies keep their places and velocities, and no contact begins or ends.
bool IsFrozen();
void SetFrozen(bool frozen);

/// For the frame loop: one fixed step.
void Step();

}  // namespace velmarsk::Physics
