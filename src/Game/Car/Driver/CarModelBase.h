#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Physics/ContactListener.h"

namespace velmarsk {

class Particles;
class RigidBody;
class WheelJoint;

/// The car of a run, on its template: the body, its parts, and numbers that the editor may set in place of the
/// tables' while IsDebugAttr is on. It tells its logic of the collisions that matter.
class CarModelBase : public ComponentBase, public ContactListener {
 public:
  /// From the body as the car starts.
  OptionalRef<RigidBody> rb;
  /// Its local position becomes the body's centre of mass.
  Ref<GameObject> centerOfMass;
  OptionalRef<WheelJoint> motorWheel;
  OptionalRef<Particles> wheelParticle;
  OptionalRef<GameObject> particlePosition;
  /// Where bullets start.
  Ref<GameObject> weaponTransform;
  bool useSmoke = false;
  OptionalRef<Particles> smoke;

  /// A collision with something on the layer "CarMapItemTrigger".
  ActionOf<const Collision&> OnColliderMapItemAction;
  /// A collision with the object tagged "EndPoint".
  Action OnColliderEndPointAction;

  bool IsDebugAttr = false;
  int DebugWeaponId = 0;
  float DebugMaxFuel = 0;
  float DebugFuelCost = 0;
  float DebugDamageFuelLoss = 0;
  float DebugMotorPower = 0;
  float DebugMaxSpeed = 0;
  float DebugBoostForce = 0;
  float DebugMaxBoostFuel = 0;
  float DebugBoostForceFuelCost = 0;
  float DebugDecelerationSpeed = 0;
  float DebugRotateForce = 0;
  float DebugStopTimeThreshold = 0;
  float DebugSpeedThreshold = 0;

 protected:
  /// After the logic's start: the body and its centre of mass.
  void OnStart() override;
  void WhenCollisionBegan(const Collision& collision) override;

  TEMPLATE_FIELDS(CarModelBase, ComponentBase, rb, centerOfMass, motorWheel, wheelParticle, particlePosition,
                  weaponTransform, useSmoke, smoke, IsDebugAttr, DebugWeaponId, DebugMaxFuel, DebugFuelCost,
                  DebugDamageFuelLoss, DebugMotorPower, DebugMaxSpeed, DebugBoostForce, DebugMaxBoostFuel,
                  DebugBoostForceFuelCost, DebugDecelerationSpeed, DebugRotateForce, DebugStopTimeThreshold,
                  DebugSpeedThreshold)
};

}  // namespace velmarsk
