/*
 * Checks that the target has a node, takes a projectile and sends it along a straight path in +x.
 * The target position is passed on to Launch, but the path's direction does not depend on it.
 */
#include "Game/Fight/Weapon/WeaponCar.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

void WeaponCar::FireCreateOnce(Vec3 targetPosition, float /*angle*/, const std::shared_ptr<ICharacter>& target) {
  // The shot starts at the target's height: without a target there is none.
  if (!target || !target->GetGameObject()) {
    return;
  }
  const std::shared_ptr<AbstractProjectile> projectile = CreateProjectile();
  if (!projectile) {
    return;
  }
  // A target at y 120 gets a shot that starts at (50, 120, 0).
  const Vec3 start(kStartX, target->GetGameObject()->Position().y, 0);
  projectile->InitialProject(start, nullptr);
  projectile->Launch(start, targetPosition,
                     std::make_unique<LineFlightPath>(_weaponAttribute->BulletSpd, Vec3(1, 0, 0)));
}

}  // namespace velmarsk
