#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/Fight/Enemy/CommonEnemyLogic.h"
#include "Game/Fight/Enemy/EnemySpriteModelBase.h"

namespace velmarsk {

class Animator;

/// The logic of a frame-animated enemy: its strips, the flash of a hit, its attack look, and a death that either shows
/// the dying strip or, for the weapon groups of tuning constant 532, flies the enemy into the role's mouth first.
class EnemySpriteLogic : public LogicOf<EnemySpriteModelBase, CommonEnemyLogic> {
 public:
  /// Seconds from the dying strip to the end of the death.
  static constexpr float kDieSeconds = 0.3f;
  static constexpr float followToAboveDuration = 0.4f;
  static constexpr float followToDownDuration = 0.1f;

  void SetFlipX(bool isFlip) override;
  /// Always on the layer "Enemy".
  void SetSortOrder(int order) override;
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  /// Also stops the death timer and the flight.
  void OnDisabled() override;

  /// Swallowed by the role or shown dying; either way KilledDone(true) follows.
  void ShowDieAnimation(const std::shared_ptr<AbstractWeapon>& weapon);
  /// The attacking strip, unless the dying one shows. Only with an EnemyAnimatorModel2.
  void ShowAttAnimation();
  /// Sets or clears a look of the running strip: "BE_ATTACKED" is the flash of a hit, "BUFF_1" to "BUFF_4" the tints
  /// of buffs.
  void EnableKeyword(std::string_view key, bool enabled);

 protected:
  /// Movement, then the flight of a swallowed enemy, which also runs for a killed one.
  void OnPauseUpdate() override;
  /// Pauses the strips on the view.
  void OnPauseEnter() override;
  void OnPauseExit() override;
  void InitShow() override;

 private:
  void OnTriggerEnter(Collider& other);
  void OnTriggerExit(Collider& other);
  /// Rises above the role, then falls into it.
  void DiedMoveToTarget();
  void UpdateFollowMove();
  /// Puts the view `share` of the way from the phase's start to `to`, turning and scaling with it; exactly there
  /// from 1.
  void PlaceFollowing(Vec3 to, float share);
  /// The spark, the dying strip, and the end of the death 0.3 s of battle time later.
  void OnACompleteDown();

  bool _isInit = false;
  bool isFollowingToAbove = false;
  bool isFollowingToDown = false;
  // Of the flight's current phase, in game time.
  double _followStartTime = 0;
  Vec3 _followStartPosition{0};
  Vec3 _followTargetPosition{0};
  float _followStartRotation = 0;
  float _followTargetRotation = 0;
  Vec3 _followStartScale{1};
  Vec3 _followTargetScale{1};
  /// 0 for none.
  int _dieTimerId = 0;
  /// Those that the battle's pause stopped, to run again when it ends.
  std::vector<Ref<Animator>> _pausedAnimators;
};

}  // namespace velmarsk
