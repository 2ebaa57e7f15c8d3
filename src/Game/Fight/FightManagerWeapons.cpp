/*
 * Registers weapons and projectiles with the weapon system, removes them again and looks them up;
 * without that system the commands do nothing and the lookup gives an empty list.
 */
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Game/Fight/Systems/WeaponSystem.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

void FightManager::AddWeaponToSystem(std::shared_ptr<AbstractWeapon> weapon) {
  if (_weaponSystem) {
    // The manager keeps no reference, so a caller that still needs the weapon holds its own.
    _weaponSystem->AddWeapon(std::move(weapon));
  }
}

void FightManager::RemoveWeaponToSystem(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (_weaponSystem) {
    _weaponSystem->RemoveWeapon(weapon);
  }
}

void FightManager::AddProjectileToSystem(std::shared_ptr<AbstractProjectile> projectile) {
  if (_weaponSystem) {
    _weaponSystem->AddProjectile(std::move(projectile));
  }
}

void FightManager::RecycleAllProjectiles() {
  if (_weaponSystem) {
    _weaponSystem->RecycleAllProjectiles();
  }
}

std::vector<std::shared_ptr<AbstractProjectile>> FightManager::GetNoDieAbstractProjectiles(int weaponId) const {
  return _weaponSystem ? _weaponSystem->GetNoDieAbstractProjectiles(weaponId)
                       : std::vector<std::shared_ptr<AbstractProjectile>>{};
}

}  // namespace velmarsk
