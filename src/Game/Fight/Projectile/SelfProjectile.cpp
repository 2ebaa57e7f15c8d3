/*
 * Moves the character that owns the weapon instead of any object of its own: the owner is taken at
 * construction and held weakly, so once it is gone setting a position does nothing.
 */
#include "Game/Fight/Projectile/SelfProjectile.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

SelfProjectile::SelfProjectile(std::shared_ptr<AbstractWeapon> ownerWeapon)
    : AbstractProjectile(std::move(ownerWeapon)) {
  if (OwnerWeapon) {
    _selfCharacter = OwnerWeapon->GetOwner();
  }
}

void SelfProjectile::SetPositionDirectly(Vec3 targetPosition) {
  const std::shared_ptr<ICharacter> self = _selfCharacter.lock();
  if (self && self->GetGameObject()) {
    self->GetGameObject()->SetPosition(targetPosition);
  }
}

}  // namespace velmarsk
