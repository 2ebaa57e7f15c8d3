/*
 * Runs beams from the weapon's node to characters and ends them when a character leaves the attack
 * range. A shot adds a beam to its target's list in _projectilesMap; OutSideAttack takes that list
 * out, recycles the beams that still exist and tells the character. Keys and beams are weak
 * pointers, so the map keeps neither alive.
 */
#include "Game/Fight/Weapon/WeaponRayShoot.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"
#include "Game/Fight/Projectile/BulletProjectile.h"

namespace velmarsk {

void WeaponRayShoot::FireCreateOnce(Vec3 /*targetPosition*/, float /*angle*/,
                                    const std::shared_ptr<ICharacter>& target) {
  UpdateOrCreateLine(target);
}

void WeaponRayShoot::OutSideAttack(const std::shared_ptr<ICharacter>& target) {
  RemoveFromCurTargets(target);
  RemoveProjectilesForTarget(target);
}

void WeaponRayShoot::UpdateOrCreateLine(const std::shared_ptr<ICharacter>& target) {
  // A beam runs from the node to a character: without one there is nothing to draw it to.
  if (!target || !_gameObj || _weaponAttribute->UnitType != FightConst::UnitTypeEnum::Bullet) {
    return;
  }
  auto& beams = _projectilesMap[target];
  const auto projectile = std::dynamic_pointer_cast<BulletProjectile>(CreateProjectile());
  if (!projectile) {
    return;
  }
  const Vec3 from = _gameObj->Position();
  projectile->InitialProject(from, GetOwner());
  // Start and end are both the node, with no path between them: the target comes in only with
  // StartRayShoot.
  projectile->Launch(from, from, nullptr);
  beams.push_back(projectile);
  projectile->StartRayShoot(target);
}

void WeaponRayShoot::RemoveProjectilesForTarget(const std::shared_ptr<ICharacter>& target) {
  // A target without an entry returns here and gets no OutWeaponAttackRange call.
  const auto found = _projectilesMap.find(target);
  if (found == _projectilesMap.end()) {
    return;
  }
  // The list is moved out and its entry erased before a beam is touched, so nothing that the calls
  // below set off can change the list while it is walked.
  const std::vector<std::weak_ptr<BulletProjectile>> beams = std::move(found->second);
  _projectilesMap.erase(found);
  for (const auto& weak : beams) {
    if (const std::shared_ptr<BulletProjectile> beam = weak.lock()) {
      beam->RemoveLine(target);
      beam->PreToRecycle();
    }
  }
  if (target) {
    target->OutWeaponAttackRange(shared_from_this());
  }
}

}  // namespace velmarsk
