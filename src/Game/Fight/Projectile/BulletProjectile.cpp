/*
 * Flies, aims and ends the bullet of one shot. InitialProject chooses the kind of bullet from the
 * weapon's type, Launch in the base class leads to StartFlight or SetPositionDirectly, and
 * OnUpdate then updates the bullet, moves it along the path and counts its lifetime. Ending has
 * two stages: PreToRecycle stops the flight and passes the call to the bullet, and Recycle marks
 * the projectile for removal.
 */
#include "Game/Fight/Projectile/BulletProjectile.h"

#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/BulletFactory.h"
#include "Game/Fight/Bullet/NormalBullet.h"
#include "Game/Fight/Bullet/RayBullet.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

using FightConst::WeaponTypeEnum;

void BulletProjectile::InitialProject(Vec3 bornPos, std::shared_ptr<ICharacter> followTarget) {
  AbstractProjectile::InitialProject(bornPos, std::move(followTarget));
  if (!OwnerWeapon || !OwnerWeapon->GetWeaponAttr()) {
    IsWillBeRemove = true;
    return;
  }
  const WeaponAttribute& stats = *OwnerWeapon->GetWeaponAttr();
  IBulletFactory& factory = Factory::GetBulletFactory();
  const Ref<GameObject> followed = FireEndTarget ? FireEndTarget->GetGameObject() : Ref<GameObject>();
  // A beam or a body weapon rides on its target: without one there is nothing to fire.
  switch (stats.WeaponType) {
    case WeaponTypeEnum::ShotRay:
      if (followed) {
        _bullet = factory.CreateRayBullet<RayBullet>(stats.UnitPara, bornPos, followed);
      }
      break;
    case WeaponTypeEnum::BodyCreate:
      if (followed) {
        _bullet = factory.CreateNormalBullet<NormalBullet>(stats.UnitPara, bornPos, followed);
      }
      break;
    case WeaponTypeEnum::ShotCommon:
    case WeaponTypeEnum::PosCreate:
    case WeaponTypeEnum::Car:
      _bullet = factory.CreateNormalBullet<NormalBullet>(stats.UnitPara, bornPos, {});
      break;
  }
  if (_bullet) {
    // shared_from_this needs a shared_ptr that already owns the projectile, so the bullet is bound
    // here and not in a constructor.
    _bullet->SetOwnerWeapon(OwnerWeapon, std::static_pointer_cast<BulletProjectile>(shared_from_this()));
  } else {
    // Without a bullet it can neither hit nor end: the weapon system drops it at once.
    IsWillBeRemove = true;
  }
}

void BulletProjectile::SetProjectScale(float scaleRate) {
  if (_bullet) {
    _bullet->SetBulletBodyScale(scaleRate);
  }
}

void BulletProjectile::PlayStartAnimation() {
  if (_bullet) {
    _bullet->PlayStartAnimation();
  }
}

void BulletProjectile::StartFlight(Vec3 startPosition, Vec3 targetPosition) {
  if (!_bullet) {
    return;
  }
  _bullet->SetPosition(startPosition);
  if (FlightPath) {
    // The projectile owns the path, so the path is given a weak pointer; a strong one kept there
    // would hold both alive.
    FlightPath->SetFireProjectile(weak_from_this());
  }
  // A line path supplies its own direction. Otherwise the bullet faces the target: from (0, 0) to
  // (3, 4) gives (0.6, 0.8).
  if (const auto* line = dynamic_cast<const LineFlightPath*>(FlightPath.get())) {
    _bullet->UpdateAngle(line->GetCurDirection());
  } else {
    _bullet->UpdateAngle(Normalized(targetPosition - startPosition));
  }
  _startFlight = true;
  _launchFrame = Time::Frame();
}

void BulletProjectile::SetPositionDirectly(Vec3 targetPosition) {
  if (_bullet) {
    _bullet->SetPosition(targetPosition);
  }
  _startFlight = false;
}

void BulletProjectile::OnUpdate(float delta) {
  if (!_bullet || IsWillBeRemove) {
    return;
  }
  _bullet->OnUpdate();
  UpdatePosition(delta);
  CheckProjectileDeadTime(delta);
}

void BulletProjectile::StartRayShoot(const std::shared_ptr<ICharacter>& target) {
  if (_bullet) {
    _bullet->StartRayShoot(target);
  }
}

void BulletProjectile::RemoveLine(const std::shared_ptr<ICharacter>& target) {
  if (_bullet) {
    _bullet->RemoveLine(target);
  }
}

void BulletProjectile::PreToRecycle() {
  // With a bullet, IsWillBeRemove is not set in this method; that is left to Recycle. _isEnding
  // keeps a second call from reaching the bullet again.
  if (_isEnding || IsWillBeRemove) {
    return;
  }
  _isEnding = true;
  _startFlight = false;
  _aliveTime = 0;
  if (_bullet) {
    _bullet->PreToRecycle();
  } else {
    Recycle();
  }
}

void BulletProjectile::Recycle() {
  // Tests IsWillBeRemove and not _isEnding, so it can finish an ending that PreToRecycle began.
  if (IsWillBeRemove) {
    return;
  }
  _isEnding = true;
  _startFlight = false;
  _aliveTime = 0;
  // Marked first: whatever the bullet's end sets off cannot end this projectile a second time.
  IsWillBeRemove = true;
  if (_bullet) {
    _bullet->Recycle();
  }
}

void BulletProjectile::ChangeBulletDirection(Vec3 direction) {
  // Only a line path can be turned; on another path, or none, the call does nothing.
  auto* line = dynamic_cast<LineFlightPath*>(FlightPath.get());
  if (!line) {
    return;
  }
  line->UpdateDirection(direction);
  if (_bullet) {
    _bullet->UpdateAngle(Normalized(direction));
  }
}

void BulletProjectile::UpdatePosition(float delta) {
  // In the frame of the launch the bullet keeps its start position, even if OnUpdate runs later in
  // that frame.
  if (!_startFlight || !_bullet || !FlightPath || Time::Frame() == _launchFrame) {
    return;
  }
  nextPosition = FlightPath->GetNextPosition(_bullet->Position(), delta);
  // The path may have ended the projectile on the way home.
  if (!IsWillBeRemove && _bullet) {
    _bullet->SetPosition(nextPosition);
  }
}

void BulletProjectile::CheckProjectileDeadTime(float delta) {
  // A LifeTime of 0 or less sets no limit. With 2 seconds and a delta of 0.5, the fourth update
  // starts the ending.
  if (!_bullet || !_bullet->BulletAttribute || _bullet->BulletAttribute->LifeTime <= 0 || _isEnding) {
    return;
  }
  _aliveTime += delta;
  if (_aliveTime >= _bullet->BulletAttribute->LifeTime) {
    PreToRecycle();
  }
}

}  // namespace velmarsk
