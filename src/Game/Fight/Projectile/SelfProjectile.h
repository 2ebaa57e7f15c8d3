#pragma once

#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

/// Moves the weapon's owner itself, straight to the target position. Nothing ends it.
class SelfProjectile final : public AbstractProjectile {
 public:
  /// Takes the weapon's owner.
  explicit SelfProjectile(std::shared_ptr<AbstractWeapon> ownerWeapon);

  void PlayStartAnimation() override {}
  void StartFlight(Vec3 /*startPosition*/, Vec3 /*targetPosition*/) override {}
  void SetPositionDirectly(Vec3 targetPosition) override;

 private:
  std::weak_ptr<ICharacter> _selfCharacter;
};

}  // namespace velmarsk
