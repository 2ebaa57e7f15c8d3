/*
 * Caches a collider's shape in local and world form, drops both when the offset changes, and
 * registers with the physics world while enabled.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  Reshape();
}

void Collider::SetFriction(float friction) {
  _friction = friction;
  ++_revision;
}

const Shape& Collider::WorldShape() const {
  // An empty version equals no number, so Reshape forces a new placement even without movement.
  if (const uint32_t version = Object().PlacementVersion(); _placedVersion != version) {
    _worldShape.Place(LocalShape(), Object().LocalToWorld() * Affine{.origin = *_offset});
    _placedVersion = version;
  }
  return _worldShape;
}

void Collider::Reshape() {
  ++_revision;
  _localShape.reset();
  _placedVersion.reset();
}

void Collider::WhenEnabled() {
  PhysicsWorld::Instance().Add(*this);
}

void Collider::WhenDisabled() {
  PhysicsWorld::Instance().Remove(*this);
}

const Shape& Collider::RemakeLocalShape() const {
  return _localShape.emplace(MakeShape());
}

Affine Collider::PlacementOn(const GameObject& carrier) const {
  // Built from local placements, because world ones round differently wherever the carrier goes.
  Affine placement{.origin = *_offset};
  // The carrier must be this object or an ancestor, since the walk up ends only there.
  for (const GameObject* object = &Object(); object != &carrier; object = object->Parent().Get()) {
    placement = Affine::From(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * placement;
  }
  const Affine& world = carrier.LocalToWorld();
  // Leaves out the carrier's position and undoes its rotation but keeps its scale: at scale 2, an
  // offset of (1, 0) on the carrier itself lands at (2, 0).
  return Affine::From(Vec2(0), -carrier.Rotation(), Vec2(1)) * Affine{world.x, world.y} * placement;
}

}  // namespace velmarsk
