/*
 * Answers overlap and ray queries about the colliders and starts the fixed step. A query first
 * turns away input it cannot use, then limits its lengths to finite ones, and ForEachNear hands it
 * the few candidates for the exact shape test. Gravity and the frozen flag live in Settings, apart
 * from the PhysicsWorld, so they can be set before there is one. Until then, queries find nothing
 * and Step does nothing.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk::Physics {
namespace {

/// From anywhere in the world this is further than its far corner. It stands in for larger lengths, such as infinity.
constexpr float kFarEnough = 4 * kWorldReach;

struct Settings {
  Checked<Vec2, RequireSane> gravity{Vec2(0, -9.81f)};
  bool frozen = false;
};

/// Visits the colliders on `layers` whose bounds meet `bounds`. Any object may have moved since the last query, so each
/// has to be looked at anyway, and a spatial index would save nothing.
template <class Visit>
void ForEachNear(const Rect& bounds, LayerMask layers, Visit visit) {
  const PhysicsWorld* world = Registry::Find<PhysicsWorld>();
  if (!world) {
    return;
  }
  for (Collider* collider : world->Colliders()) {
    // The body is asked about only for colliders that pass the layer and bounds tests.
    if ((collider->Object().GetLayer().Mask() & layers) != 0 && BoundsMeet(collider->WorldShape().Bounds(), bounds) &&
        world->TakesPart(*collider)) {
      visit(*collider);
    }
  }
}

std::vector<Ref<Collider>> CollidersIn(const Shape& shape, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  ForEachNear(shape.Bounds(), layers, [&](Collider& collider) {
    if (collider.WorldShape().Overlaps(shape)) {
      found.emplace_back(collider);
    }
  });
  return found;
}

// Puts the corners in order, since BoundsMeet expects min below max and a ray may run left or
// down.
Rect Between(Vec2 a, Vec2 b) {
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

Vec2 Gravity() {
  return *Registry::Get<Settings>().gravity;
}

void SetGravity(Vec2 gravity) {
  Registry::Get<Settings>().gravity = gravity;
}

std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers) {
  // Written as a negation so that a NaN radius is refused along with a negative one.
  if (!IsWithinWorld(center) || !(radius >= 0)) {
    return {};
  }
  return CollidersIn(Shape::Circle(center, std::min(radius, kFarEnough)), layers);
}

std::vector<Ref<Collider>> CollidersInArea(const Rect& area, LayerMask layers) {
  if (glm::any(glm::isnan(area.min)) || glm::any(glm::isnan(area.max))) {
    return {};
  }
  // Makes infinite corners finite. Clamping would not cure a NaN, hence the check before it.
  const auto limited = [](Vec2 corner) { return glm::clamp(corner, -kFarEnough, kFarEnough); };
  return CollidersIn(Shape::Box(Between(limited(area.min), limited(area.max))), layers);
}

std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  direction = Normalized(direction);
  if (!IsWithinWorld(origin) || !(glm::length(direction) > 0) || !(length >= 0)) {
    return std::nullopt;
  }
  const Shape start = Shape::Circle(origin, 0);
  std::optional<RayHit> hit;
  ForEachNear(Between(origin, origin + direction * std::min(length, kFarEnough)), layers, [&](Collider& collider) {
    const std::optional<float> distance = collider.WorldShape().DistanceAlong(origin, direction);
    // The true length counts here, so an infinite one works. Of two colliders at distance 3, the
    // one enabled first stays the hit, as a later one has to be nearer.
    if (distance && (hit ? *distance < hit->distance : *distance <= length) && !collider.WorldShape().Overlaps(start)) {
      hit = RayHit{collider, origin + direction * *distance, *distance};
    }
  });
  return hit;
}

bool IsFrozen() {
  return Registry::Get<Settings>().frozen;
}

void SetFrozen(bool frozen) {
  Registry::Get<Settings>().frozen = frozen;
}

void Step() {
  if (IsFrozen()) {
    return;
  }
  if (PhysicsWorld* world = Registry::Find<PhysicsWorld>()) {
    world->Step(Gravity());
  }
}

}  // namespace velmarsk::Physics
