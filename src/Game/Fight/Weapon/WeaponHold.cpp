/*
 * Two weapons that launch a projectile with no flight path and with the same point as start and
 * end. One uses the given position and ignores the target; the other ignores the position and uses
 * the target's node.
 */
#include "Game/Fight/Weapon/WeaponHold.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

void WeaponPosHold::FireCreateOnce(Vec3 targetPosition, float /*angle*/,
                                   const std::shared_ptr<ICharacter>& /*target*/) {
  const std::shared_ptr<AbstractProjectile> projectile = CreateProjectile();
  if (!projectile) {
    return;
  }
  projectile->InitialProject(targetPosition, nullptr);
  projectile->Launch(targetPosition, targetPosition, nullptr);
}

void WeaponBodyHold::FireCreateOnce(Vec3 /*targetPosition*/, float /*angle*/,
                                    const std::shared_ptr<ICharacter>& target) {
  // The bullet rides on its target: a shot without one has nothing to ride on.
  if (!target || !target->GetGameObject()) {
    return;
  }
  // Taken only after the target check, so a shot without a target leaves no unused projectile
  // behind.
  const std::shared_ptr<AbstractProjectile> projectile = CreateProjectile();
  if (!projectile) {
    return;
  }
  const Vec3 position = target->GetGameObject()->Position();
  // The target goes in as the second argument, where WeaponPosHold passes null.
  projectile->InitialProject(position, target);
  projectile->Launch(position, position, nullptr);
}

}  // namespace velmarsk
