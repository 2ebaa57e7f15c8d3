/*
 * Holds the fixed order of a launch: the path is stored before the subclass's StartFlight, which
 * can thus read it, and the start animation plays last.
 */
#include "Game/Fight/Projectile/AbstractProjectile.h"

#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/FlightPath/AbstractFlightPath.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

AbstractProjectile::AbstractProjectile(std::shared_ptr<AbstractWeapon> ownerWeapon)
    : OwnerWeapon(std::move(ownerWeapon)) {}

// Defined here, where AbstractFlightPath is complete, since destroying the unique_ptr needs its
// full type.
AbstractProjectile::~AbstractProjectile() = default;

void AbstractProjectile::InitialProject(Vec3 bornPos, std::shared_ptr<ICharacter> followTarget) {
  FireEndTarget = std::move(followTarget);
  BornPos = bornPos;
}

void AbstractProjectile::Launch(Vec3 startPosition, Vec3 targetPosition, std::unique_ptr<AbstractFlightPath> path) {
  FlightPath = std::move(path);
  if (FlightPath) {
    StartFlight(startPosition, targetPosition);
  } else {
    SetPositionDirectly(targetPosition);
  }
  PlayStartAnimation();
}

}  // namespace velmarsk
