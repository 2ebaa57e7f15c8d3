#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleBossAction;
}

namespace velmarsk {

class AbstractWeapon;
class Collider;
class ICharacter;
class WarningTip;

/// A condition that an enemy tests before it queues an action.
struct ActionCondition {
  FightConst::BattleActionConditionEnum Type = FightConst::BattleActionConditionEnum::None;
  float Para = 0;
};

/// One scripted action of a boss or scripted enemy, from a row of TbBattleBossAction: stand, run, fire a weapon after a
/// warning on its targets, rush at the role or jump onto it. Its timeline runs on battle timers, so it pauses with the
/// battle; when its total time is over it raises OnActionComplete, and the enemy runs its next action.
///
/// Kept by the enemy's attributes and reused by every cycle that picks it. Times are in seconds.
class BattleAction : public Tracked {
 public:
  /// Reads the conditions, the cooldown, the attack delay and the kinds. Throws for a condition with one number.
  explicit BattleAction(const cfg::BattleBossAction& row);
  ~BattleAction() override;

  void SetUser(std::weak_ptr<ICharacter> user) { _user = std::move(user); }
  /// The lengths of the timeline for the current user; each time the action is picked.
  void SetDurationConfig();
  /// Always true without a cooldown; otherwise true once Cd seconds of battle time have passed since the last time,
  /// which then restarts.
  bool IsOutCd();
  /// Runs the action on its user; nothing, and no completion, when the user is gone or killed. Throws for a kind that
  /// the row's text did not name.
  void Execute();
  /// Stops every timer, switches the body collider back on, ends the warnings still shown and drops the subscribers
  /// of OnActionComplete.
  void Recycle();
  /// From Execute to completion, as SetDurationConfig worked it out.
  float TotalDuration() const { return _totalDuration; }

  /// The group of alternatives it belongs to; see EnemyAttr::BehaviorSequences.
  int Order = 0;
  float Weight = 0;
  std::vector<ActionCondition> AtionConditionList;
  float Cd = 0;
  FightConst::ActionTypeEnum ActionType = FightConst::ActionTypeEnum::None;
  Action OnActionComplete;

 private:
  /// Switches the user's first collider off for _notCrashTime.
  void StartBodyColliderPhase();
  /// BeforeAni once, then the warning phase.
  void StartBeforeAnimation();
  void StartPreWarning();
  /// A warning ended at `targetPosition`.
  void OnWarningEnd(const WarningTip* tip, Vec3 targetPosition);
  void StartAttackAni();
  void FireWeapon();
  void StopRush();
  void Complete();

  float _attackDelayTime = 0;
  /// Owned by the tables.
  const cfg::BattleBossAction* _cfg = nullptr;
  int _id = 0;
  FightConst::BattleAnimationTypeEnum _attackAniType{};
  // Battle timer tags; 0 when never set.
  int _attackTimer = 0;
  int _colliderTimer = 0;
  int _gatherTimer = 0;
  int _rushTimer = 0;
  int _triggerTimer = 0;
  int _totalTimer = 0;
  /// Where a rush heads and a jump lands.
  Vec3 _jumpFinalPosition{0};
  int _maxWarningCount = 0;
  int _warningDoneCount = 0;
  float _notCrashTime = 0;
  FightConst::BattleAnimationTypeEnum _prepAniType{};
  float _preWarningTime = 0;
  float _rushTime = 0;
  int _rushSpeed = 0;
  Vec3 _rushFinalDirection{0};
  /// The length of BeforeAni.
  float _startActionTime = 0;
  float _stepOffsetTime = 0;
  /// From Execute to completion.
  float _totalDuration = 0;
  std::weak_ptr<ICharacter> _user;
  FightConst::WarningTypeEnum _warningType = FightConst::WarningTypeEnum::Direction;
  /// Made by a Weapon action; the user owns it.
  std::shared_ptr<AbstractWeapon> _weapon;
  /// On the battle clock.
  float _lastTriggerTime = 0;
  /// The warnings shown, kept until they end.
  std::vector<std::shared_ptr<WarningTip>> _warnings;
  /// Warnings that have ended, let go at the next run.
  std::vector<std::shared_ptr<WarningTip>> _endedWarnings;
  /// The collider switched off for _notCrashTime.
  Ref<Collider> _bodyCollider;
  /// The attack phase runs once a run: from the pre-warning timer for a weapon, from the warning's end for a rush or a
  /// jump.
  bool _attackStarted = false;
};

}  // namespace velmarsk
