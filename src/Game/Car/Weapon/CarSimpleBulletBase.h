#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Physics/ContactListener.h"

namespace velmarsk {

class CarBulletTrigger;
class RigidBody;

/// The car's bullet, on its template: a light body on the layer "RoleBullet" and the picture that turns to its flight.
class CarSimpleBulletBase : public ComponentBase, public ContactListener {
 public:
  /// Degrees; nothing without a picture to turn.
  void SetBulletBodyRotation(float degrees);

  Ref<RigidBody> rb;
  OptionalRef<GameObject> bulletBody;
  Action OnColliderEndPointAction;
  /// The bullet has met a zombie.
  Action OnZombieHit;
  /// Kept for the bullet's parts that report their own contacts; nothing raises it.
  ActionOf<const Collision&, CarBulletTrigger&> CollisionEnterCallback;

 protected:
  void WhenCollisionBegan(const Collision& collision) override;

  TEMPLATE_FIELDS(CarSimpleBulletBase, ComponentBase, rb, bulletBody)
};

/// Marks a part of a bullet; it does nothing of its own.
class CarBulletTrigger : public ComponentBase {
  TEMPLATE_FIELDS(CarBulletTrigger, ComponentBase)
};

}  // namespace velmarsk
