#pragma once

#include <limits>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Joint;
class RigidBody;

/// Lets a component hear that a joint on its object has torn.
class JointListener {
 public:
  virtual void WhenJointBroke(Joint& joint) = 0;

 protected:
  ~JointListener() = default;
};

/// Holds the body of its object to another body at one point, the anchor. It takes hold in the first step in which
/// both bodies are there, wherever they stand then, and lets go while either is switched off; disabling the joint
/// lets go for good until it is enabled again. The two bodies never collide with each other.
///
/// A joint with a break force tears when, at the end of a step, it has had to pull harder than that; it then stays
/// torn until it is enabled again, and the listeners on its object hear of it after the step.
class Joint : public Component {
 public:
  /// None holds the body to the world where it stands.
  OptionalRef<RigidBody> connectedBody;
  /// On this object, in its space.
  Vec2 anchor{0};
  float breakForce = std::numeric_limits<float>::infinity();

  bool IsBroken() const { return _broken; }
  /// What the joint pulled with in the last step, in the world.
  Vec2 ReactionForce() const { return _reactionForce; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class Simulation;

  bool _broken = false;
  Vec2 _reactionForce{0};

  TEMPLATE_FIELDS(Joint, Component, connectedBody, anchor, breakForce)
};

/// Lets the two bodies turn about the anchor, within limits if it has them.
class HingeJoint : public Joint {
 public:
  /// The turn of this body against the other, in degrees, from where they stood when the joint took hold.
  bool useLimits = false;
  float lowerAngle = 0;
  float upperAngle = 0;

  /// Turns this body against the other at `motorSpeed` degrees a second, with at most `maxMotorTorque`.
  bool useMotor = false;
  float motorSpeed = 0;
  float maxMotorTorque = 0;

  TEMPLATE_FIELDS(HingeJoint, Joint, useLimits, lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque)
};

/// A wheel on a spring: this body, the wheel, turns freely about the anchor and slides along `axis` against the other,
/// the chassis, held by a damped spring.
class WheelJoint : public Joint {
 public:
  /// On this object, in its space, when the joint takes hold; from then on it turns with the chassis.
  Vec2 axis{0, 1};
  /// Of the spring, in swings a second; 0 makes it rigid.
  float frequency = 4;
  /// 1 stops a swing without overshoot.
  float dampingRatio = 0.7f;
  /// How far the wheel may slide along the axis, from where it stood when the joint took hold.
  bool useLimits = false;
  float lowerTranslation = 0;
  float upperTranslation = 0;

  /// Turns the wheel at `motorSpeed` degrees a second, with at most `maxMotorTorque`.
  bool useMotor = false;
  float motorSpeed = 0;
  float maxMotorTorque = 0;

  TEMPLATE_FIELDS(WheelJoint, Joint, axis, frequency, dampingRatio, useLimits, lowerTranslation, upperTranslation,
                  useMotor, motorSpeed, maxMotorTorque)
};

}  // namespace velmarsk
