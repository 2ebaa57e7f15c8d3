#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

class BulletProjectile;

/// A beam from its node to each target, which lasts while the target stays in range.
class WeaponRayShoot final : public AbstractWeapon {
 public:
  static constexpr std::string_view kNodeName = "WeaponRayShootNode";

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) override;
  /// Also ends the target's beams and tells it.
  void OutSideAttack(const std::shared_ptr<ICharacter>& target) override;

 private:
  /// A new beam at the target. Only for a bullet unit.
  void UpdateOrCreateLine(const std::shared_ptr<ICharacter>& target);
  void RemoveProjectilesForTarget(const std::shared_ptr<ICharacter>& target);

  /// The weapon system owns the beams.
  std::map<std::weak_ptr<ICharacter>, std::vector<std::weak_ptr<BulletProjectile>>,
           std::owner_less<std::weak_ptr<ICharacter>>>
      _projectilesMap;
};

}  // namespace velmarsk
