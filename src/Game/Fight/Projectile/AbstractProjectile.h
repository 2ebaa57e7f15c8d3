#pragma once

#include <memory>

#include "Engine/Base/Math.h"

namespace velmarsk {

class AbstractFlightPath;
class AbstractWeapon;
class ICharacter;

/// One unit that a weapon fires. It remembers where it was born and what it follows, is launched onto a flight path or
/// straight onto its target position, and is updated each frame by the weapon system until it ends.
///
/// Kept by the weapon system; it keeps its weapon, whose numbers it needs while it flies, and owns its path.
class AbstractProjectile : public std::enable_shared_from_this<AbstractProjectile> {
 public:
  explicit AbstractProjectile(std::shared_ptr<AbstractWeapon> ownerWeapon);
  virtual ~AbstractProjectile();

  virtual void InitialProject(Vec3 bornPos, std::shared_ptr<ICharacter> followTarget);
  virtual void SetProjectScale(float /*scaleRate*/) {}
  virtual void PreToRecycle() {}
  virtual void PlayStartAnimation() = 0;
  virtual void StartFlight(Vec3 startPosition, Vec3 targetPosition) = 0;
  virtual void SetPositionDirectly(Vec3 targetPosition) = 0;
  /// Each frame, from the weapon system; `delta` is the frame's game time, in seconds.
  virtual void OnUpdate(float /*delta*/) {}

  /// Onto `path` from `startPosition`, or, without a path, placed at `targetPosition`; then the start animation.
  void Launch(Vec3 startPosition, Vec3 targetPosition, std::unique_ptr<AbstractFlightPath> path);

  /// Ended: the weapon system drops it at the end of its frame's pass.
  bool IsWillBeRemove = false;
  std::shared_ptr<AbstractWeapon> OwnerWeapon;
  std::unique_ptr<AbstractFlightPath> FlightPath;
  Vec3 BornPos{0};
  /// The followed character, if any.
  std::shared_ptr<ICharacter> FireEndTarget;
};

}  // namespace velmarsk
