#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/OrderedMap.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class AbstractProjectile;
class AbstractWeapon;

/// Holds every registered weapon and live projectile. Each unpaused frame it advances the fire cycles, moves the
/// projectiles and drops those that have ended. The lists are walked from the end, so what a step adds moves first in
/// the next frame.
class WeaponSystem : public IFightSystem {
 public:
  using IFightSystem::IFightSystem;

  void OnUpdate() override;
  /// Forgets the weapons. The fight manager does not call it; the next battle replaces the system.
  void Release() override;

  /// A weapon added twice is held twice.
  void AddWeapon(std::shared_ptr<AbstractWeapon> weapon);
  /// Its first occurrence.
  void RemoveWeapon(const std::shared_ptr<AbstractWeapon>& weapon);
  /// Also among the endless ones of its weapon id when its weapon's bullets live until ended.
  void AddProjectile(std::shared_ptr<AbstractProjectile> projectile);
  /// Empty when there are none.
  std::vector<std::shared_ptr<AbstractProjectile>> GetNoDieAbstractProjectiles(int weaponId) const;
  /// Ends every projectile; the endless ones hear it twice.
  void RecycleAllProjectiles();
  /// Projectiles flying now.
  int ProjectileCount() const { return static_cast<int>(_projectiles.size()); }

 private:
  std::vector<std::shared_ptr<AbstractWeapon>> _weapons;
  std::vector<std::shared_ptr<AbstractProjectile>> _projectiles;
  /// By weapon id; also in _projectiles.
  OrderedMap<int, std::vector<std::shared_ptr<AbstractProjectile>>> _projectilesNoDie;
};

}  // namespace velmarsk
