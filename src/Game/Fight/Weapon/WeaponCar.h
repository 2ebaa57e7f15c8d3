#pragma once

#include <string_view>

#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

/// The car run's gun: a straight shot along +x from x 50 at the target's height.
class WeaponCar final : public AbstractWeapon {
 public:
  static constexpr std::string_view kNodeName = "weaponCar";
  /// Where its shots start, in x.
  static constexpr float kStartX = 50;

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) override;
};

}  // namespace velmarsk
