#pragma once

#include <optional>

#include "Engine/Physics/Checked.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Makes one body of the colliders on and below its object, down to the next body. The body moves the object in each
/// fixed step, and goes wherever else the object is put. Vectors are in world space unless said otherwise, and a setter
/// throws for a number that is not finite.
class RigidBody : public Component {
 public:
  enum class Kind {
    /// Moved by forces and collisions.
    Dynamic,
    /// Moves at the velocity it is given, and nothing stops it.
    Kinematic,
    /// Has no velocity.
    Static,
  };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, Dynamic, Kinematic, Static)

  Kind GetKind() const { return _kind; }
  void SetKind(Kind kind);

  /// A body that is not simulated keeps its velocity but stands still, and its colliders are absent, for queries too.
  bool IsSimulated() const { return _simulated; }
  void SetSimulated(bool simulated) { _simulated = simulated; }

  /// That of the centre of mass. Disabling the body, as pooling does, stops it.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  /// Degrees a second.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float velocity);

  // These act on the centre of mass of a dynamic body. Forces and torques add up, and last for the next step.

  void ApplyForce(Vec2 force);
  void ApplyTorque(float torque);
  void ApplyImpulse(Vec2 impulse);

  /// Travels there during the next step, pushing what is in the way, and then has its old velocity again.
  void MoveTo(Vec2 position);

  float Mass() const { return *_mass; }
  void SetMass(float mass);
  /// From the object's position along its turned axes, in world units. Until set, the centre of its solid colliders.
  Vec2 CenterOfMass() const { return GetBalance().center; }
  void SetCenterOfMass(Vec2 center);

  float GravityScale() const { return *_gravityScale; }
  void SetGravityScale(float scale);
  /// Roughly the share of its velocity that it loses in a second.
  float Damping() const { return *_damping; }
  void SetDamping(float damping);
  float AngularDamping() const { return *_angularDamping; }
  void SetAngularDamping(float damping);

  /// Bodies of one group other than 0 never collide with each other, as the parts of one ragdoll.
  int collisionGroup = 0;

 private:
  friend class Simulation;

  struct Balance {
    Vec2 center{0};
    /// The rotational inertia of one unit of mass.
    float spread = 1;
  };

  void WhenEnabled() final;
  void WhenDisabled() final;

  Balance GetBalance() const;
  void Stop();
  void ForgetPushes();

  Kind _kind = Kind::Dynamic;
  bool _simulated = true;
  Checked<float, RequirePositive> _mass{1};
  Checked<float, RequireSane> _gravityScale{1};
  Checked<float, RequireNotNegative> _damping;
  Checked<float, RequireNotNegative> _angularDamping;
  std::optional<Vec2> _centerOfMass;
  /// One of the above, or the set of its solid shapes, has changed since the last step.
  bool _changed = true;

  // The simulation takes these before each step and returns the velocities after it.
  Vec2 _velocity{0};
  float _angularVelocity = 0;
  Vec2 _force{0};
  float _torque = 0;
  std::optional<Vec2> _destination;

  TEMPLATE_FIELDS(RigidBody, Component, _kind, _simulated, _mass, _gravityScale, _damping, _angularDamping,
                  collisionGroup)
};

}  // namespace velmarsk
