/*
 * Turns the bullet's picture and raises OnZombieHit on contact with a thing tagged as a normal
 * zombie; other contacts are ignored.
 */
#include "Game/Car/Weapon/CarSimpleBulletBase.h"

#include "Engine/Physics/Collider.h"
#include "Game/Car/CarConst.h"

namespace velmarsk {

void CarSimpleBulletBase::SetBulletBodyRotation(float degrees) {
  if (bulletBody) {
    bulletBody->SetRotation(degrees);
  }
}

void CarSimpleBulletBase::WhenCollisionBegan(const Collision& collision) {
  if (collision.other.Object().Tag() == CarTag::NormalZombie) {
    OnZombieHit();
  }
}

}  // namespace velmarsk
