#pragma once

#include <cstdint>

#include "Game/Fight/Projectile/AbstractProjectile.h"

namespace velmarsk {

class AbstractBullet;

/// Carries a bullet, which does the hitting: moves it along the path and ends it when its life is over.
class BulletProjectile final : public AbstractProjectile {
 public:
  using AbstractProjectile::AbstractProjectile;

  /// Also builds the bullet of the weapon's unit, riding on the followed character for beams and body weapons.
  void InitialProject(Vec3 bornPos, std::shared_ptr<ICharacter> followTarget) override;
  void SetProjectScale(float scaleRate) override;
  /// The bullet's out animation may delay the end.
  void PreToRecycle() override;
  void PlayStartAnimation() override;
  /// Turns the bullet along the path and starts moving.
  void StartFlight(Vec3 startPosition, Vec3 targetPosition) override;
  void SetPositionDirectly(Vec3 targetPosition) override;
  /// The bullet's frame, the movement, then the life.
  void OnUpdate(float delta) override;

  void StartRayShoot(const std::shared_ptr<ICharacter>& target);
  void RemoveLine(const std::shared_ptr<ICharacter>& target);
  /// The bullet's recycle, and marked for removal.
  void Recycle();
  /// On a line path only: a bounce turns it.
  void ChangeBulletDirection(Vec3 direction);

  const std::shared_ptr<AbstractBullet>& Bullet() const { return _bullet; }

 private:
  // `delta` is the frame's game time, in seconds.
  void UpdatePosition(float delta);
  void CheckProjectileDeadTime(float delta);

  /// Counted only when the bullet has a life time.
  float _aliveTime = 0;
  std::shared_ptr<AbstractBullet> _bullet;
  bool _startFlight = false;
  Vec3 nextPosition{0};
  /// The frame it was launched in: it first moves in the next one.
  int64_t _launchFrame = -1;
  /// Its end has begun (an out animation may still play): a second end does nothing.
  bool _isEnding = false;
};

}  // namespace velmarsk
