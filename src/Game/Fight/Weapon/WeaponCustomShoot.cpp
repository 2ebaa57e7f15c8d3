/*
 * Fires one projectile from the weapon's node, on a flight path picked by the move type in the
 * weapon's attributes. FireCreateOnce places and launches the projectile, and CreateFlightPath
 * builds the path. A null path is still handed to Launch, so callers of CreateFlightPath need no
 * separate case for it.
 */
#include "Game/Fight/Weapon/WeaponCustomShoot.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/FlightPath/LineBackFlightPath.h"
#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/FlightPath/SpiralCurveFlightPath.h"
#include "Game/Fight/FlightPath/SpiralFixedDisFlightPath.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

void WeaponCustomShoot::FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& target) {
  const std::shared_ptr<AbstractProjectile> projectile = CreateProjectile();
  if (!projectile || !_gameObj) {
    return;
  }
  const Vec3 from = _gameObj->Position();
  projectile->InitialProject(from, nullptr);
  projectile->FireEndTarget = target;
  projectile->Launch(from, targetPosition, CreateFlightPath(targetPosition, angle));
}

// Reads the node's position without a check, so the caller must have made sure of a node first, as
// FireCreateOnce does.
std::unique_ptr<AbstractFlightPath> WeaponCustomShoot::CreateFlightPath(Vec3 targetPosition, float offsetAngle) {
  using FightConst::WeaponMoveTypeEnum;
  const WeaponAttribute& attr = *_weaponAttribute;
  const Vec3 from = _gameObj->Position();
  switch (attr.WeaponMoveType) {
    case WeaponMoveTypeEnum::Linear: {
      Vec3 direction = FightTools::RotateVector(targetPosition - from, offsetAngle);
      // Normalizing a zero vector would divide by zero, so a target on the node itself gives a
      // zero direction. An offset of (30, 40, 0) becomes (0.6, 0.8, 0).
      direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vec3(0);
      return std::make_unique<LineFlightPath>(attr.BulletSpd, direction);
    }
    case WeaponMoveTypeEnum::SpiralCurve: {
      auto path = std::make_unique<SpiralCurveFlightPath>(attr.BulletSpd, from, targetPosition, offsetAngle);
      // The path gets the node besides the start point, because `from` is only a copy of where the
      // node was at the shot.
      path->SetFollowBackGamObj(_gameObj);
      return path;
    }
    case WeaponMoveTypeEnum::LineBack: {
      // Out and back within no time at all has no speed: such a shot gets no path.
      if (attr.BulletLife <= 0) {
        return nullptr;
      }
      // Takes the bullet's life where the other paths take BulletSpd.
      auto path = std::make_unique<LineBackFlightPath>(from, targetPosition, attr.BulletLife, offsetAngle);
      path->SetFollowBackGamObj(_gameObj);
      return path;
    }
    case WeaponMoveTypeEnum::SpiralFixedDis: {
      auto path = std::make_unique<SpiralFixedDisFlightPath>(attr.BulletSpd, from, targetPosition, attr.WeaponRange,
                                                             offsetAngle);
      path->SetFollowBackGamObj(_gameObj);
      return path;
    }
    default:
      return nullptr;
  }
}

}  // namespace velmarsk
