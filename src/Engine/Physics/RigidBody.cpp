/*
 * Holds the settings and motion of a body between steps. Setters that affect the native body raise
 * _changed, which the simulation takes as the sign to configure it again, while velocities and
 * pushes are simply read in each step.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void RigidBody::SetKind(Kind kind) {
  _kind = kind;
  _changed = true;
  if (kind == Kind::Static) {
    Stop();
  }
}

void RigidBody::SetVelocity(Vec2 velocity) {
  RequireSane(velocity);
  if (_kind != Kind::Static) {
    _velocity = velocity;
  }
}

void RigidBody::SetAngularVelocity(float velocity) {
  RequireSane(velocity);
  if (_kind != Kind::Static) {
    _angularVelocity = velocity;
  }
}

void RigidBody::ApplyForce(Vec2 force) {
  // The sum is tested before it is stored: two finite forces that overflow together are refused,
  // and the old force stays.
  RequireSane(_force + force);
  _force += force;
}

void RigidBody::ApplyTorque(float torque) {
  RequireSane(_torque + torque);
  _torque += torque;
}

void RigidBody::ApplyImpulse(Vec2 impulse) {
  if (_kind == Kind::Dynamic) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    SetVelocity(_velocity + impulse / Mass());
  }
}

void RigidBody::MoveTo(Vec2 position) {
  RequireSane(position);
  _destination = position;
}

void RigidBody::SetMass(float mass) {
  _mass = mass;
  _changed = true;
}

void RigidBody::SetCenterOfMass(Vec2 center) {
  if (!IsWithinWorld(center)) {
    throw Error("({}, {}) cannot be a centre of mass", center.x, center.y);
  }
  _centerOfMass = center;
  _changed = true;
}

void RigidBody::SetGravityScale(float scale) {
  _gravityScale = scale;
  _changed = true;
}

void RigidBody::SetDamping(float damping) {
  _damping = damping;
  _changed = true;
}

void RigidBody::SetAngularDamping(float damping) {
  _angularDamping = damping;
  _changed = true;
}

void RigidBody::WhenEnabled() {
  // The simulation makes a new native body, which has none of the settings yet.
  _changed = true;
  PhysicsWorld::Instance().Add(*this);
}

void RigidBody::WhenDisabled() {
  Stop();
  PhysicsWorld::Instance().Remove(*this);
}

RigidBody::Balance RigidBody::GetBalance() const {
  constexpr double kLeastArea = 1e-6;
  Shape::Moments moments;
  Shape placed;
  for (const Ref<Collider> collider : Object().GetComponentsInChildren<Collider>()) {
    // Colliders below a nested body count towards that one, and triggers have no mass.
    if (collider->IsEnabled() && !collider->IsTrigger() &&
        collider->Object().GetComponentInParent<RigidBody>().Get() == this) {
      placed.Place(collider->LocalShape(), collider->PlacementOn(Object()));
      placed.AddMoments(moments);
    }
  }

  Balance balance;
  // Without solid area there is nothing to divide by, and the defaults of Balance stand.
  if (moments.area > kLeastArea) {
    const glm::dvec2 center = moments.first / moments.area;
    // Takes the centre's share off the second moment. A circle of radius 2 around (3, 0) has 2 + 9
    // = 11 per unit of area about the origin, less 9 leaves a spread of 2.
    balance = {center, static_cast<float>(moments.second / moments.area - glm::dot(center, center))};
  }
  // A centre that was set replaces only the centre; the spread still comes from the shapes.
  balance.center = _centerOfMass.value_or(balance.center);
  return balance;
}

void RigidBody::Stop() {
  _velocity = Vec2(0);
  _angularVelocity = 0;
  ForgetPushes();
}

void RigidBody::ForgetPushes() {
  _force = Vec2(0);
  _torque = 0;
  _destination.reset();
}

}  // namespace velmarsk
