#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Engine/Base/Action.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

class BattleAction;
class EnemyAttr;

/// An enemy actor. It takes bullet and fixed damage with floating numbers, hurts the role by contact, dies with
/// experience and drops, tells its health bar of each change, and runs the scripted actions of bosses. The factory
/// picks the kind, frame-animated or skeletal, from the monster group.
class IEnemy : public ICharacter {
 public:
  // What an enemy adds.

  /// The death animation of the kind. `killer` is the weapon that dealt the last hit, if any.
  virtual void DoDieAnimation(const std::shared_ptr<AbstractWeapon>& killer) = 0;
  virtual void DoHurtAnimation(const std::shared_ptr<AbstractWeapon>& weapon) = 0;
  virtual void DoAttAnimation() = 0;
  /// One hit when a contact with `target` starts.
  virtual void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) = 0;
  /// Hits that repeat while a contact with `target` lasts.
  virtual void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) = 0;
  /// Links the view's health bar to OnHpChange.
  virtual void InitHpBarAction() {}

  /// Also raises KilledBoss for a boss, and ends the scripted actions.
  void KilledBefore() override;
  /// Recycles, drops what a death in combat drops, and leaves the battle.
  void KilledDone(bool isActiveKill) override;
  void Release() override;
  void Recycle() override;
  /// Within the per-frame budget of the character system: weapon reach, then contact damage.
  void OnUpdate() override;
  /// The damage formula, a floating number, the health bar, the hurt and, at 0, the first kill step and the death.
  void DealDamage(const std::shared_ptr<AbstractBullet>& bullet) override;
  /// No floor at 0; a killing hit shows no number.
  void DealDamage(int atkDmg, FightConst::FightTipType type) override;
  /// The role's damage collider met or left this enemy's body.
  void BodyColliderTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) override;
  /// Starts the scripted actions.
  void AddSystemSuc() override;

  /// Null when the attributes are of another kind.
  std::shared_ptr<EnemyAttr> GetEnemyAttr() const;
  /// A weapon of this enemy attacks: the attack animation.
  void DealAtt();
  /// Kill steps without a death animation, for bulk removals; nothing for an enemy already killed.
  void DealDie(bool isActiveKill);

  // The scripted actions: each cycle picks one action per sequence and runs the picks one after another.

  /// Starts a new cycle, unless there are no sequences or the enemy is killed.
  void PrepareActions();
  /// By weight; null for an empty sequence.
  std::shared_ptr<BattleAction> ChooseActionFromSequence(const std::vector<std::shared_ptr<BattleAction>>& sequence);
  /// Out of its cooldown, and every distance and health condition holds.
  bool IsCheckCondition(BattleAction& action) const;
  void ExecuteNextAction();
  void OnActionCompleted();
  /// Recycles the current and the queued actions.
  void CleanActionQueue();

  /// The actor this enemy's body touches, while it touches one.
  std::weak_ptr<ICharacter> ColliderTarget;
  /// Contact damage ticks while this is set.
  bool IsColliderKeepDamaging = false;
  /// Called after damage with the health and the maximum; holds the health bar's update when there is one.
  ActionOf<int, int> OnHpChange;
  std::shared_ptr<BattleAction> CurAction;

 protected:
  /// Contact damage while it lasts, at the monster group's rate.
  void BodyColliderDmgUpdate();
  /// The role gains one experience point, and the drop table may leave pickups.
  void DropElement();

  /// Seconds until the next contact hit; keeps its remainder between contacts.
  float _dmgTime = 0;
  /// The drop table, parsed at death.
  GameTool::IntRows _dropCfg;
  std::deque<std::shared_ptr<BattleAction>> _actionQueue;

 private:
  /// Another cycle of the scripted actions on the next frame: after a cycle that queued nothing, or while the battle
  /// is lost (a revive carries on).
  void RetryActionsNextFrame();
  void RetryActions();

  /// The battle timer of a pending retry; 0 for none.
  int _retryActionsTimerId = 0;
};

}  // namespace velmarsk
