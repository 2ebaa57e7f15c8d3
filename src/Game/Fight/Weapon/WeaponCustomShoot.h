#pragma once

#include <memory>
#include <string_view>

#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

class AbstractFlightPath;

/// Shoots from its node along the flight path of its move type: a line, a line out and back, or one of the curves.
class WeaponCustomShoot final : public AbstractWeapon {
 public:
  static constexpr std::string_view kNodeName = "WeaponCustomShootNode";

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) override;

 private:
  /// Null for the kinds that place the projectile at the target.
  std::unique_ptr<AbstractFlightPath> CreateFlightPath(Vec3 targetPosition, float offsetAngle);
};

}  // namespace velmarsk
