#pragma once

#include <string_view>

#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

/// Makes its projectile at the target position, with no path.
class WeaponPosHold final : public AbstractWeapon {
 public:
  static constexpr std::string_view kNodeName = "WeaponPosHoldNode";

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) override;
};

/// Makes its projectile on the target, whose bullet rides on the target.
class WeaponBodyHold final : public AbstractWeapon {
 public:
  static constexpr std::string_view kNodeName = "WeaponBodyHoldNode";

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) override;
};

}  // namespace velmarsk
