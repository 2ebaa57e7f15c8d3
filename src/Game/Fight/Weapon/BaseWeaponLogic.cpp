/*
 * Searches targets for the weapon bound to its node and decides when a fire cycle starts.
 * OnPauseUpdate first confirms a held touch as a lock, then WeaponAttackUpdate checks the cooldown
 * and calls SearchTargetOperate, which fills the weapon's AllowAttackTargets and calls StartFire.
 * The shots themselves are made by AbstractWeapon, whose shot counts come back here as a budget:
 * once enough targets have been fired at, the search rests until a finished cooldown clears the
 * counts. The weapon is held by weak_ptr, so the methods that use it lock it first.
 */
#include "Game/Fight/Weapon/BaseWeaponLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {
namespace {

using namespace FightConst;

/// The enemies' melee weapons: their owner plays its attack when the role is in reach.
constexpr int kEnemyMeleeGroup = 900;

bool IsMain(const AbstractWeapon& weapon) {
  return weapon.GetWeaponAttr() && weapon.GetWeaponAttr()->IsMainWeapon();
}

// A missing enemy or node gets infinity and so sorts behind those with a position.
float PositionX(const std::shared_ptr<IEnemy>& enemy) {
  return enemy && enemy->GetGameObject() ? enemy->GetGameObject()->Position().x
                                         : std::numeric_limits<float>::infinity();
}

}  // namespace

void BaseWeaponLogic::OnBase() {
  LogicOf::OnBase();
}

void BaseWeaponLogic::OnEnabled() {
  LogicOf::OnEnabled();
  _view->SetOnUpdateAction({this, &PauseLogic::OnUpdate});
}

// The subscription is made in SetOwnWeapon, not in OnEnabled, so after this a main weapon's node
// hears touches again once a weapon is set on it.
void BaseWeaponLogic::OnDisabled() {
  LogicOf::OnDisabled();
  if (const auto weapon = _weapon.lock(); weapon && IsMain(*weapon)) {
    EventCenter::Instance().Off<Arguments>(EventId::BattleMainTouchChanged,
                                           {this, &BaseWeaponLogic::OnBattleMainTouchChanged});
  }
}

// The weapon's attributes must be in place by now, since IsMain is false without them and no touch
// would be heard.
void BaseWeaponLogic::SetOwnWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
  _weapon = weapon;
  // Off first in any case: a pooled node that served the main gun may now serve another weapon, which takes no touch.
  EventCenter& events = EventCenter::Instance();
  events.Off<Arguments>(EventId::BattleMainTouchChanged, {this, &BaseWeaponLogic::OnBattleMainTouchChanged});
  if (weapon && IsMain(*weapon)) {
    events.On<Arguments>(EventId::BattleMainTouchChanged, {this, &BaseWeaponLogic::OnBattleMainTouchChanged});
  }
}

Vec3 BaseWeaponLogic::GetWeaponPos() const {
  return _view->Object().Position();
}

void BaseWeaponLogic::OnPauseUpdate() {
  LogicOf::OnPauseUpdate();
  // Runs before the attack, because a confirmed lock refills the target list and sets
  // IsLockAttacking, which WeaponAttackUpdate reads in the same frame to decide whether to keep
  // that list.
  LockHoldConfirmUpdate();
  WeaponAttackUpdate();
}

void BaseWeaponLogic::SearchTargetOperate(bool fireNow) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon || !weapon->GetWeaponAttr()) {
    return;
  }
  const WeaponAttribute& attr = *weapon->GetWeaponAttr();
  int wanted = 0;
  switch (attr.TargetNumberType) {
    case TargetNumberTypeEnum::Single:
      wanted = 1;
      break;
    case TargetNumberTypeEnum::Multiple:
    case TargetNumberTypeEnum::MultipleDeduplication:
      wanted = attr.ShotTimes;
      break;
    case TargetNumberTypeEnum::EveryBulletEnemy:
      // Each projectile can have its own target, so 2 shots of 3 projectiles want 6.
      wanted = attr.ShotTimes * attr.ShotNumber;
      break;
    case TargetNumberTypeEnum::NoTarget:
      // Skips the budget below, as shots without a target are not counted.
      if (fireNow) {
        weapon->StartFire();
      }
      return;
  }
  _maxCount = wanted;
  // With 6 wanted and 4 already fired since the counts were cleared, 2 are still needed. At zero
  // the method returns without StartFire.
  _needAmount = wanted - weapon->CurTotalAttackCount();
  if (_needAmount <= 0) {
    return;
  }
  const std::shared_ptr<ICharacter> owner = weapon->GetOwner();
  switch (attr.TargetType) {
    case TargetTypeEnum::Self:
      // A trigger-made weapon takes the actor that set the trigger off in place of its owner. If
      // that actor is gone, the null is ignored by AddAllowTargetToList.
      weapon->AddAllowTargetToList(attr.IsActivityTrigger ? weapon->TriggerTarget.lock() : owner);
      break;
    case TargetTypeEnum::Player:
      if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
          role && !weapon->IsOutDistance(*role)) {
        weapon->AddAllowTargetToList(role);
      }
      break;
    case TargetTypeEnum::NearestEnemy:
      RefreshClosestEnemy(_needAmount);
      break;
    case TargetTypeEnum::RandomEnemy: {
      // The query is centred on the owner when it has a node, while IsOutDistance later measures
      // from the weapon's own node.
      const Vec3 from = owner && owner->GetGameObject() ? owner->GetGameObject()->Position() : GetWeaponPos();
      // Only this query's hits count, also for a kind that queries nothing.
      CleanOverlapColliders();
      FightTools::SetOverlapCollidersWithTriggerType(attr.TriggerType, _overlapColliders, from, attr.WeaponRange, true);
      FireRandomTarget(_overlapColliders, _needAmount);
      // The candidates arrive in the order of a sorted set, and FireOnceCheck takes them from the
      // front, so the random choice comes from this shuffle.
      weapon->ShuffleAllowAttackTargets();
      break;
    }
    default:
      break;
  }
  // Starts even when the search found nobody. FireOnceCheck then decides whether an empty list
  // means no shot or a random one, and the cooldown runs either way.
  if (fireNow) {
    weapon->StartFire();
  }
}

// Nearest here means the smallest x, not the shortest distance to the weapon. With enemies at x 3,
// 5 and 9 and a count of 2, those at 3 and 5 are taken if they pass the tests.
void BaseWeaponLogic::RefreshClosestEnemy(int count) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  const std::shared_ptr<ICharacter> owner = weapon->GetOwner();
  const std::shared_ptr<ICharacter> excluded = weapon->TriggerTarget.lock();
  // A copy: the character system's own order drives its update slices.
  std::vector<std::shared_ptr<IEnemy>> enemies = FightManager::Instance().GetEnemies();
  std::ranges::stable_sort(enemies, {}, PositionX);
  int added = 0;
  for (const std::shared_ptr<IEnemy>& enemy : enemies) {
    if (added >= count) {
      break;
    }
    if (!enemy || enemy->BeKilled || enemy == excluded || !FightTools::IsValidTrigger(enemy, owner) ||
        weapon->IsOutDistance(*enemy)) {
      continue;
    }
    weapon->AddAllowTargetToList(enemy);
    // An enemy already in the list uses up a place as well, although AddAllowTargetToList does not
    // add it twice.
    ++added;
  }
}

void BaseWeaponLogic::FireRandomTarget(std::span<const Ref<Collider>> colliders, int number) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  // Keyed by height, so that of several enemies on one line only one is a candidate.
  _closestTargets = FightTools::FireClosestTarget(colliders, number, GetWeaponPos(), weapon->GetOwner(), false,
                                                  weapon->TriggerTarget.lock(), true);
  AddAllowTargetToListFromSortedSet(_closestTargets);
}

// Measures from `position` instead of the weapon, which lets the lock search start at the touch.
void BaseWeaponLogic::FireClosestTarget(std::span<const Ref<Collider>> colliders, Vec3 position, int number,
                                        bool isEuclidean) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  _closestTargets.clear();
  _closestTargets = FightTools::FireClosestTarget(colliders, number, position, weapon->GetOwner(), true,
                                                  weapon->TriggerTarget.lock(), isEuclidean);
  AddAllowTargetToListFromSortedSet(_closestTargets);
}

void BaseWeaponLogic::AddAllowTargetToListFromSortedSet(const ColliderDistanceSet& candidates) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  const std::shared_ptr<ICharacter> owner = weapon->GetOwner();
  for (const ColliderDistance& candidate : candidates) {
    const std::shared_ptr<ICharacter> character = FightTools::GetCharacterWithCollider(candidate.Collider);
    // IsValidTrigger has to turn down a null character before the dereference. The range test
    // applies to locks too, so for an AttackRange weapon a touched enemy beyond its range is not
    // taken.
    if (FightTools::IsValidTrigger(character, owner) && !weapon->IsOutDistance(*character)) {
      weapon->AddAllowTargetToList(character);
    }
  }
}

bool BaseWeaponLogic::CanAttackRole() const {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  // For a weapon of another trigger type IsOutDistance is false, so the role's existence is
  // enough.
  return weapon && role && !weapon->IsOutDistance(*role);
}

// Applies the same tests as RefreshClosestEnemy without adding anyone, so a change to one belongs
// in the other as well.
bool BaseWeaponLogic::PreCheckAttackRangeEnemy() const {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return false;
  }
  const std::vector<std::shared_ptr<IEnemy>> enemies = FightManager::Instance().GetEnemies();
  const std::shared_ptr<ICharacter> owner = weapon->GetOwner();
  const std::shared_ptr<ICharacter> excluded = weapon->TriggerTarget.lock();
  return std::ranges::any_of(enemies, [&](const std::shared_ptr<IEnemy>& enemy) {
    return enemy && !enemy->BeKilled && enemy != excluded && FightTools::IsValidTrigger(enemy, owner) &&
           !weapon->IsOutDistance(*enemy);
  });
}

// While a lock holds, fires with the list as it stands and searches nothing. When the locked
// target is gone this call still starts a cycle, and the next one returns to the ordinary search.
void BaseWeaponLogic::SearchLockTarget() {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  if (!weapon->IsLockAttacking) {
    weapon->LockTarget.reset();
    SearchTargetOperate(true);
    return;
  }
  const std::shared_ptr<ICharacter> locked = weapon->LockTarget.lock();
  if (!locked || locked->BeKilled || !locked->GetGameObject()) {
    weapon->IsLockAttacking = false;
  }
  weapon->StartFire();
}

void BaseWeaponLogic::HandleCooldownCompletion() {
  if (const auto weapon = _weapon.lock()) {
    weapon->CleanTargetShootCounts();
  }
}

void BaseWeaponLogic::CleanOverlapColliders() {
  // Empties every slot, so that a query with fewer hits than the last one leaves no old colliders
  // behind.
  _overlapColliders.fill({});
}

bool BaseWeaponLogic::IsCdTime() {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon || !weapon->GetWeaponAttr()) {
    return false;
  }
  const float cd = weapon->GetWeaponAttr()->WeaponCd;
  // No waiting before the first start. An infinite or zero cooldown does not wait either, and as
  // it returns here, the shot counts are not cleared by this method.
  if (std::isinf(cd) || cd <= 0 || weapon->IsFirstFire) {
    return false;
  }
  // Returns false for one frame, in which the search runs, and then counts from 0 again. The
  // counts must be cleared before that search, or it would find its budget spent.
  if (_calCdTime >= cd) {
    _calCdTime = 0;
    HandleCooldownCompletion();
    return false;
  }
  _calCdTime += Time::Delta();
  return true;
}

void BaseWeaponLogic::WeaponAttackUpdate() {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon || !weapon->GetWeaponAttr()) {
    return;
  }
  const WeaponAttribute& attr = *weapon->GetWeaponAttr();
  // Such a weapon does not search on its own. AbstractWeapon::UpdateCustomTriggerSearchTarget asks
  // for its targets.
  if (attr.IsActivityTrigger) {
    return;
  }
  if (attr.WeaponCd < 0) {
    if (!weapon->StartFireOnce) {
      SearchTargetOperate(true);
      // Set whether or not a target was found, so the one attempt is not repeated.
      weapon->StartFireOnce = true;
    }
    return;
  }
  if (attr.WeaponCd > 0 && IsCdTime()) {
    return;
  }
  // Other weapons choose afresh each time. A deduplicating one keeps its list, and a locked one
  // must keep the target the touch put there.
  if (attr.TargetNumberType != TargetNumberTypeEnum::MultipleDeduplication && !weapon->IsLockAttacking) {
    weapon->AllowAttackTargets.clear();
  }
  if (attr.WeaponGroupId == kEnemyMeleeGroup) {
    // The owner acts when the role is in reach, independently of what the search below finds.
    if (const auto enemy = std::dynamic_pointer_cast<IEnemy>(weapon->GetOwner()); enemy && CanAttackRole()) {
      enemy->DealAtt();
    }
  }
  SearchTargetOperate(true);
}

void BaseWeaponLogic::LockHoldConfirmUpdate() {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  // _isSucToMaxLockTime lets one touch confirm once. Without it the lock would be searched again
  // in every frame of a long hold.
  if (!weapon || !weapon->IsLockTouchDown || _isSucToMaxLockTime) {
    return;
  }
  _calLockHoldTime += Time::Delta();
  if (_calLockHoldTime <= MaxLockHoldTime) {
    return;
  }
  _isSucToMaxLockTime = true;
  const bool dedup = weapon->GetWeaponAttr() &&
                     weapon->GetWeaponAttr()->TargetNumberType == TargetNumberTypeEnum::MultipleDeduplication;
  // Cleared so that the character found at the touch becomes the front entry, which is read as the
  // lock below.
  if (!dedup) {
    weapon->AllowAttackTargets.clear();
  }
  _lockColliders.fill({});
  // Always asks by AttackRange, whatever the weapon's own trigger type, since the area is a circle
  // round the touch.
  FightTools::SetOverlapCollidersWithTriggerType(WeaponTriggerTypeEnum::AttackRange, _lockColliders,
                                                 weapon->LockTouchPos, kLockRadius, false);
  // The character nearest to the touch.
  FireClosestTarget(_lockColliders, weapon->LockTouchPos, 1, false);
  // Holding where nobody can be taken releases an existing lock.
  if (weapon->AllowAttackTargets.empty()) {
    weapon->LockTarget.reset();
    weapon->IsLockAttacking = false;
  } else {
    weapon->LockTarget = weapon->AllowAttackTargets.front();
    weapon->IsLockAttacking = true;
  }
}

// Expects the touch state first and its position second. Each event restarts the hold timer, the
// release included. IsLockAttacking is left alone, so a lock outlasts the touch that made it.
void BaseWeaponLogic::OnBattleMainTouchChanged(const Arguments& touch) {
  const std::shared_ptr<AbstractWeapon> weapon = _weapon.lock();
  if (!weapon) {
    return;
  }
  weapon->IsLockTouchDown = touch.Get<bool>(0);
  weapon->LockTouchPos = touch.Get<Vec3>(1);
  _calLockHoldTime = 0;
  _isSucToMaxLockTime = false;
}

}  // namespace velmarsk
