/*
 * Handles an enemy's damage, death and drops, and runs its action script. PrepareActions picks at
 * most one action from each behaviour sequence, ExecuteNextAction runs the picks one after
 * another, each completion starts the next, and an empty queue begins a new cycle. Damage that
 * empties the health runs KilledBefore and a death animation, while DealDie goes through all kill
 * steps at once. BeKilled ties the two together: it keeps the first kill step from running twice
 * and stops the script. The retry timer and the actions hold callbacks to this enemy, so
 * CleanActionQueue has to run when it is killed, recycled or released.
 */
#include "Game/Fight/Character/IEnemy.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

// Null without attributes or when they are of another kind, so callers test the result.
std::shared_ptr<EnemyAttr> IEnemy::GetEnemyAttr() const {
  return std::dynamic_pointer_cast<EnemyAttr>(Attribute);
}

void IEnemy::KilledBefore() {
  // Set first, so that a script step reached during the teardown below stops at its own BeKilled
  // check.
  BeKilled = true;
  RemoveSelfWeapon();
  if (Attribute && Attribute->Type() == FightConst::CharacterType::Boss) {
    EventCenter::Instance().Emit(EventId::KilledBoss);
  }
  CleanActionQueue();
}

void IEnemy::KilledDone(bool isActiveKill) {
  // Held: the battle's list may hold the last reference.
  const std::shared_ptr<IEnemy> self = std::static_pointer_cast<IEnemy>(shared_from_this());
  Recycle();
  // A plain removal gives neither experience nor items.
  if (isActiveKill) {
    DropElement();
  }
  FightManager::Instance().RemoveEnemy(self);
}

void IEnemy::Release() {
  ICharacter::Release();
  CleanActionQueue();
}

void IEnemy::Recycle() {
  ICharacter::Recycle();
  // After KilledBefore this finds nothing left to do; for a recycle without the kill steps it is
  // what stops the script.
  CleanActionQueue();
}

void IEnemy::OnUpdate() {
  CheckWeaponDistance();
  BodyColliderDmgUpdate();
}

void IEnemy::DealDamage(const std::shared_ptr<AbstractBullet>& bullet) {
  // Bullets that arrive after the health has run out are ignored, with no number and no animation.
  if (!bullet || !Attribute || Attribute->NowHp <= 0) {
    return;
  }
  const std::shared_ptr<AbstractWeapon> weapon = bullet->OwnerWeapon;
  if (!weapon || !weapon->GetWeaponAttr()) {
    return;
  }
  const std::shared_ptr<IEnemy> self = std::static_pointer_cast<IEnemy>(shared_from_this());
  // Triggers run before the critical roll and the attack value, so what they change can still
  // count in this hit.
  weapon->CheckBuffTrigger(self);
  const std::shared_ptr<ICharacter> owner = weapon->GetOwner();
  const float ownerRate = owner && owner->Attribute ? owner->Attribute->CriticalRate : 0;
  const bool critical = weapon->GetWeaponAttr()->IsRandomCritical(ownerRate);
  // A reduction larger than the hit does not heal.
  const int value = std::max(0, Attribute->GetWeaponAttackValue(*weapon, critical));
  FightManager& fight = FightManager::Instance();
  fight.ShowFightTips(value, critical ? FightConst::FightTipType::Critical : FightConst::FightTipType::NormalHurt,
                      GameObj ? GameObj->Position() : Vec3(0));
  // The floating number shows the computed hit, while the role's damage record gets what this call
  // returns.
  const int taken = Attribute->CalDmgValueWeapon(value);
  if (owner && owner->Attribute && owner->Attribute->Type() == FightConst::CharacterType::Role) {
    fight.AddMainRoleWeaponDamage(weapon->GetWeaponAttr()->WeaponGroupId, taken);
  }
  // The health may fall below zero, so the view is given 0 at the least.
  OnHpChange(std::max(0, Attribute->NowHp), Attribute->GetBaseMaxHp());
  DoHurtAnimation(weapon);
  // Only the hit that first empties the health starts the death. KilledDone is not called here,
  // unlike in DealDie.
  if (!BeKilled && Attribute->NowHp <= 0) {
    KilledBefore();
    DoDieAnimation(weapon);
  }
}

void IEnemy::DealDamage(int atkDmg, FightConst::FightTipType type) {
  if (!Attribute) {
    return;
  }
  Attribute->CalDmgValue(atkDmg);
  // A lethal amount goes straight to the death, without a floating number or a health update.
  if (Attribute->NowHp <= 0) {
    if (!BeKilled) {
      KilledBefore();
      DoDieAnimation(nullptr);
    }
    return;
  }
  FightManager::Instance().ShowFightTips(atkDmg, type, GameObj ? GameObj->Position() : Vec3(0));
  OnHpChange(Attribute->NowHp, Attribute->GetBaseMaxHp());
}

void IEnemy::BodyColliderTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) {
  BodyColliderKeepOnceTrigger(target, inSide);
  BodyColliderKeepDmgTrigger(target, inSide);
}

void IEnemy::AddSystemSuc() {
  // PrepareActions gives up without a retry when there are no sequences, so the attributes must be
  // in place before the enemy joins.
  PrepareActions();
}

void IEnemy::DealAtt() {
  DoAttAnimation();
}

void IEnemy::DealDie(bool isActiveKill) {
  if (BeKilled) {
    return;
  }
  KilledBefore();
  // The weapons let go of the enemy while it still has its view object, which KilledDone then
  // recycles.
  CleanAllDmgWeapons();
  KilledDone(isActiveKill);
}

void IEnemy::BodyColliderDmgUpdate() {
  if (!IsColliderKeepDamaging) {
    return;
  }
  // The time runs only during contact. With a cooldown of 0.5 and frames of 0.2 it goes 0.3, 0.1,
  // -0.1, so the third frame hits again; the overshoot is dropped. A cooldown of 0 hits every
  // frame.
  _dmgTime -= Time::Delta();
  if (_dmgTime > 0) {
    return;
  }
  if (const std::shared_ptr<ICharacter> target = ColliderTarget.lock()) {
    target->UnderCharacterAttack(shared_from_this());
  }
  const std::shared_ptr<EnemyAttr> attr = GetEnemyAttr();
  _dmgTime = attr ? attr->CollisionCd() : 0;
}

void IEnemy::DropElement() {
  FightManager& fight = FightManager::Instance();
  // Experience comes before the drop check, so an enemy without drops still gives it.
  if (const std::shared_ptr<IRole> role = fight.GetMainRole()) {
    if (const std::shared_ptr<RoleAttr> roleAttr = role->GetRoleAttr()) {
      roleAttr->AddExp(1);
    }
  }
  const std::shared_ptr<EnemyAttr> attr = GetEnemyAttr();
  if (!attr || attr->DropElement.empty()) {
    return;
  }
  _dropCfg = GameTool::ConvertStringTo2DArrayFast(attr->DropElement);
  const Vec3 position = GameObj ? GameObj->Position() : Vec3(0);
  for (const std::vector<int>& row : _dropCfg) {
    if (row.empty()) {
      continue;
    }
    // One entry is drawn from each row, and an id of 0 drops nothing: {5, 0, 0} gives item 5 only
    // when the first of the three entries is drawn.
    const int id = row.size() == 1 ? row[0] : row[RandomSys.Range(0, static_cast<int>(row.size()))];
    if (id > 0) {
      Factory::GetDropElementFactory().CreateDropItem(id, position);
    }
  }
}

void IEnemy::PrepareActions() {
  _actionQueue.clear();
  const std::shared_ptr<EnemyAttr> attr = GetEnemyAttr();
  if (!attr || attr->BehaviorSequences.empty() || BeKilled) {
    return;
  }
  for (const std::vector<std::shared_ptr<BattleAction>>& sequence : attr->BehaviorSequences) {
    std::shared_ptr<BattleAction> action = ChooseActionFromSequence(sequence);
    // Only the pick is tested. If it fails, its sequence adds nothing to this cycle; no other
    // action of the sequence is tried.
    if (action && IsCheckCondition(*action)) {
      _actionQueue.push_back(std::move(action));
    }
  }
  // Carrying on at once would recurse without end, because ExecuteNextAction calls PrepareActions
  // whenever the queue is empty.
  if (_actionQueue.empty()) {
    // Every pick is cooling down or fails its conditions: the next cycle waits for the next frame.
    RetryActionsNextFrame();
    return;
  }
  ExecuteNextAction();
}

std::shared_ptr<BattleAction> IEnemy::ChooseActionFromSequence(
    const std::vector<std::shared_ptr<BattleAction>>& sequence) {
  if (sequence.empty()) {
    return nullptr;
  }
  // A draw by weight: with weights 1 and 3 the total is 4, so r = 0.2 gives 0.8 and picks the
  // first, and r = 0.5 gives 2 and picks the second. If all weights are 0, the first action that
  // is not null wins.
  float total = 0;
  for (const std::shared_ptr<BattleAction>& action : sequence) {
    total += action ? action->Weight : 0;
  }
  const float r = Random::Shared().Value();
  float running = 0;
  std::shared_ptr<BattleAction> chosen;
  for (const std::shared_ptr<BattleAction>& action : sequence) {
    if (!action) {
      continue;
    }
    running += action->Weight;
    if (total * r <= running) {
      chosen = action;
      break;
    }
  }
  if (chosen) {
    chosen->SetUser(weak_from_this());
    chosen->SetDurationConfig();
  }
  return chosen;
}

// The cooldown and all listed conditions must pass; the first failure decides.
bool IEnemy::IsCheckCondition(BattleAction& action) const {
  if (!action.IsOutCd()) {
    return false;
  }
  for (const ActionCondition& condition : action.AtionConditionList) {
    switch (condition.Type) {
      case FightConst::BattleActionConditionEnum::Distance: {
        const Vec3 own = GameObj ? GameObj->Position() : Vec3(0);
        const Vec3 offset = own - FightManager::Instance().GetRolePos();
        // Squares are compared, which saves the root: a Para of 5 passes up to and including 25.
        const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        if (squared > condition.Para * condition.Para) {
          return false;
        }
        break;
      }
      case FightConst::BattleActionConditionEnum::Hp:
        if (Attribute && condition.Para * static_cast<float>(Attribute->NowHp) / 10000.0f >
                             static_cast<float>(Attribute->GetBaseMaxHp())) {
          return false;
        }
        break;
      default:
        // A condition of another kind passes.
        break;
    }
  }
  return true;
}

void IEnemy::ExecuteNextAction() {
  if (BeKilled) {
    _actionQueue.clear();
    return;
  }
  if (FightManager::Instance().IsDied) {
    // A lost battle may still be revived: the script carries on once it is.
    _actionQueue.clear();
    RetryActionsNextFrame();
    return;
  }
  if (_actionQueue.empty()) {
    PrepareActions();
    return;
  }
  CurAction = std::move(_actionQueue.front());
  _actionQueue.pop_front();
  // The sequences hand out the same action objects in later cycles. Without this removal the
  // handler would be added again each time, and one completion would advance the script several
  // times.
  CurAction->OnActionComplete -= {this, &IEnemy::OnActionCompleted};
  CurAction->OnActionComplete += {this, &IEnemy::OnActionCompleted};
  // Held: the action may end the script, and this enemy with it.
  const std::shared_ptr<BattleAction> action = CurAction;
  action->Execute();
}

void IEnemy::OnActionCompleted() {
  // Cleared before the next step, which may end in a retry: RetryActions does nothing while an
  // action is set.
  CurAction = nullptr;
  ExecuteNextAction();
}

void IEnemy::CleanActionQueue() {
  if (_retryActionsTimerId > 0) {
    FightTimerManager::ClearTimer(_retryActionsTimerId);
    _retryActionsTimerId = 0;
  }
  // The running action too, even with nothing queued behind it, so that its warnings end with the enemy.
  std::vector<std::shared_ptr<BattleAction>> actions(_actionQueue.begin(), _actionQueue.end());
  // The members are emptied before any action is recycled, so code reached from Recycle finds no
  // script left to continue.
  _actionQueue.clear();
  if (CurAction) {
    actions.insert(actions.begin(), std::move(CurAction));
    CurAction = nullptr;
  }
  for (const std::shared_ptr<BattleAction>& action : actions) {
    if (action) {
      // Unsubscribed first, so that a completion raised while recycling cannot start another
      // action.
      action->OnActionComplete -= {this, &IEnemy::OnActionCompleted};
      action->Recycle();
    }
  }
}

void IEnemy::RetryActionsNextFrame() {
  // A positive id means that a retry is already waiting; a second one would run the script twice.
  if (_retryActionsTimerId > 0 || BeKilled) {
    return;
  }
  _retryActionsTimerId = FightTimerManager::Register(0, {this, &IEnemy::RetryActions}, 1);
}

void IEnemy::RetryActions() {
  // The timer has fired. If its id stayed, RetryActionsNextFrame would refuse every later retry.
  _retryActionsTimerId = 0;
  if (BeKilled || CurAction) {
    return;
  }
  ExecuteNextAction();
}

}  // namespace velmarsk
