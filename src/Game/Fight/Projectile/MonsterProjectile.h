#pragma once

#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

/// A unit of the "Monster" kind, which does nothing. Nothing ends it.
class MonsterProjectile final : public AbstractProjectile {
 public:
  using AbstractProjectile::AbstractProjectile;

  void PlayStartAnimation() override {}
  void StartFlight(Vec3 /*startPosition*/, Vec3 /*targetPosition*/) override {}
  void SetPositionDirectly(Vec3 /*targetPosition*/) override {}
};

}  // namespace velmarsk
