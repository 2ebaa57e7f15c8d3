#pragma once

#include "Core/View/ComponentLogic.h"
#include "Engine/Base/Math.h"
#include "Game/Car/Weapon/CarSimpleBulletBase.h"

namespace velmarsk {

/// Flies a bullet at where its zombie stood, reaching it in a fifth of a second however far it is, carried along by
/// the car. It goes back to the pool on meeting a zombie, or once it is well off screen or has flown too long.
class CarSimpleBulletLogic : public LogicOf<CarSimpleBulletBase> {
 public:
  /// The bullet covers its offset this many times a second.
  static constexpr float kSpeedFactor = 5;
  /// Beyond the view by this many units, a bullet has missed.
  static constexpr float kOffScreenMargin = 10;
  /// Seconds; a bullet aimed at the muzzle itself never leaves the screen.
  static constexpr float kLongestFlight = 3;

  /// `direction` runs from the muzzle to the target's hit point, unnormalised.
  void StartFire(Vec2 direction);
  void UpdateAngle(Vec3 direction);
  bool IsFlying() const { return _startFire; }
  Vec3 FireDirection() const { return _fireDirection; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Its own velocity on top of the carrying car's.
  void FollowCarrier();
  void FrameStep();
  void OnZombieHit();
  void OnColliderEndPoint() {}
  void BackToPool();

  bool _startFire = false;
  Vec3 _fireDirection{0};
  float _flight = 0;
};

}  // namespace velmarsk
