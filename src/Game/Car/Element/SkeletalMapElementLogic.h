#pragma once

#include "Engine/Base/Math.h"
#include "Game/Car/Element/MapElementLogic.h"
#include "Game/Car/Element/SkeletalMapElementBase.h"
#include "Game/Car/PausedMotion.h"

namespace velmarsk {

class Random;

/// A zombie's behaviour: it steps towards the car's start while its walk says so, stands still while the run is paused,
/// and at the first hit by the car, a bullet or a blast dies once, as a ragdoll thrown hard along the blow.
class SkeletalMapElementLogic : public LogicOf<SkeletalMapElementBase, MapElementLogic> {
 public:
  /// The turn of a blow's direction upwards, so that corpses fly rather than slide.
  static constexpr float kLiftDegrees = 30;

  /// The push that throws the corpse, for a blow of that relative speed: the harder the blow, the higher the band.
  static float PushStrength(float magnitude, Random& random);
  /// Turned counter-clockwise.
  static Vec2 RotateVector(Vec2 vector, float degrees);

  void OnCollisionEnter2D(const Collision& collision, ItemSplitTrigger& relay) override;
  /// Dies, once, thrown along `direction`.
  void StartFracture(Vec2 direction, float magnitude);
  /// Once: the body goes, the colliders go, and the ragdoll takes the push.
  void HitZombie(Vec2 force);
  void StopAnimation();
  void StartDestroy();
  void OnZombieDead(bool dead) { _isZombieDead = dead; }
  GameObject& GetHitTransform() const { return *_view->hitTransform; }

  bool IsZombieDead() const { return _isZombieDead; }
  bool IsRagdoll() const { return _ragdollApplied; }
  bool CanMove() const { return _canMove; }

 protected:
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void FixedStep();
  void OnSkeletalEvent(std::string_view eventName);
  void OnPauseCar(bool paused);

  bool _canMove = false;
  bool _ragdollApplied = false;
  bool _isZombieDead = false;
  bool _isPauseCar = false;
  PausedMotion _pausedMotion;
};

}  // namespace velmarsk
