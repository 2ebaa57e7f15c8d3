#pragma once

#include <memory>

#include "Engine/Base/Math.h"

namespace velmarsk {

class AbstractProjectile;

/// Moves a launched projectile frame by frame: the projectile asks for its next position with its current one and the
/// frame's time. Owned by the projectile, which it knows by weak_ptr.
class AbstractFlightPath {
 public:
  virtual ~AbstractFlightPath() = default;

  /// `timeSinceLaunched` is the frame's delta time, whatever its name says.
  virtual Vec3 GetNextPosition(Vec3 currentPosition, float timeSinceLaunched) = 0;
  virtual Vec3 GetCurDirection() const = 0;
  virtual void SetFireProjectile(std::weak_ptr<AbstractProjectile> projectile) {
    CurProjectile = std::move(projectile);
  }

  std::weak_ptr<AbstractProjectile> CurProjectile;
};

}  // namespace velmarsk
