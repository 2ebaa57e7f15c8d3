/*
 * Runs one boss action from a TbBattleBossAction row. The constructor reads the row,
 * SetDurationConfig works out the phase lengths and must run before Execute, and Execute starts
 * the phases. Weapon, Rush and Jump pass through an opening animation, a warning and the attack,
 * each step starting the next directly, by a timer or by the end of a warning; Idle and Run just
 * loop an animation. A separate timer over the total length reports completion, whatever phase has
 * been reached. Recycle stops everything and lets go of the weapon and the warnings.
 */
#include "Game/Fight/Action/BattleAction.h"

#include <stdexcept>

#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Fight/Warning/WarningTip.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

/// A whole cell as a number; throws for anything else.
float NumberOf(std::string_view text, int actionId) {
  // Rethrown with the row's id, so that a bad cell can be found in the table.
  try {
    return Parse<float>(text);
  } catch (const Error& error) {
    throw Error("TbBattleBossAction {}: {}", actionId, error.what());
  }
}

// The match is exact, including case. Any other text becomes None, which goes unreported until
// Execute.
ActionTypeEnum ParseActionType(std::string_view text) {
  if (text == "Idle") {
    return ActionTypeEnum::Idle;
  }
  if (text == "Run") {
    return ActionTypeEnum::Run;
  }
  if (text == "Weapon") {
    return ActionTypeEnum::Weapon;
  }
  if (text == "Rush") {
    return ActionTypeEnum::Rush;
  }
  return text == "Jump" ? ActionTypeEnum::Jump : ActionTypeEnum::None;
}

BattleAnimationTypeEnum ParseAnimationType(std::string_view text, BattleAnimationTypeEnum otherwise) {
  if (text == "Once") {
    return BattleAnimationTypeEnum::PlayOnce;
  }
  if (text == "Loop") {
    return BattleAnimationTypeEnum::LoopWait;
  }
  return text == "OnceLoop" ? BattleAnimationTypeEnum::OnceLoopOnce : otherwise;
}

// A tag of 0 or below stands for no timer, so callers can clear without checking whether one was
// ever registered.
void ClearTimer(int tag) {
  if (tag > 0) {
    FightTimerManager::ClearTimer(tag);
  }
}

}  // namespace

// Only the row's address is kept, so the row must outlive the action.
BattleAction::BattleAction(const cfg::BattleBossAction& row) : _cfg(&row), _id(row.Id) {
  Order = row.ActionOrder;
  Weight = static_cast<float>(row.Weight);
  const cfg::TbBattleBossAction& table = Tables().TbBattleBossAction;
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row.ActionCondition)) {
    ActionCondition condition;
    // Each entry holds the type first and its parameter second. A type other than 1 or 2 is stored
    // as None rather than cast to a value the enum may lack.
    const int type = table.EntryOf(row, entry, 0);
    condition.Type =
        type == 1 || type == 2 ? static_cast<BattleActionConditionEnum>(type) : BattleActionConditionEnum::None;
    condition.Para = static_cast<float>(table.EntryOf(row, entry, 1));
    AtionConditionList.push_back(condition);
  }
  // Milliseconds to seconds: "2500" gives 2.5. An empty cell gives 0, which IsOutCd takes as no
  // cooldown.
  Cd = row.ActionCD.empty() ? 0.0f : NumberOf(row.ActionCD, _id) / 1000.0f;
  _attackDelayTime = static_cast<float>(row.AttackTime) / 1000.0f;
  ActionType = ParseActionType(row.ActionType);
  _prepAniType = ParseAnimationType(row.PrepAniType, BattleAnimationTypeEnum{});
  // An attack cell with no known word inherits the preparation's type, so _prepAniType has to be
  // set first.
  _attackAniType = ParseAnimationType(row.AttackAniType, _prepAniType);
  _warningType = row.WarningType == "Position" ? WarningTypeEnum::Position : WarningTypeEnum::Direction;
}

// The timers' callbacks use this object, so none may stay registered once it is gone.
BattleAction::~BattleAction() {
  for (const int tag : {_colliderTimer, _gatherTimer, _triggerTimer, _rushTimer, _attackTimer, _totalTimer}) {
    ClearTimer(tag);
  }
}

void BattleAction::SetDurationConfig() {
  const cfg::BattleBossAction& row = *_cfg;
  if (ActionType == ActionTypeEnum::Idle || ActionType == ActionTypeEnum::Run) {
    // Rounded up to whole seconds: a Para of "1200" lasts 2 seconds.
    _totalDuration = static_cast<float>(CeilToInt(NumberOf(row.Para, _id) / 1000.0f));
    return;
  }
  if (ActionType != ActionTypeEnum::Weapon && ActionType != ActionTypeEnum::Rush &&
      ActionType != ActionTypeEnum::Jump) {
    return;
  }
  if (!row.BeforeAni.empty()) {
    const std::shared_ptr<ICharacter> user = _user.lock();
    _startActionTime = user ? user->GetAnimationTime(row.BeforeAni) : 0.0f;
  }
  // Para holds the speed and then the time in milliseconds, so the values 200 and 600 mean speed
  // 200 for 0.6 seconds. With fewer than two values the fixed pair below applies.
  if (ActionType == ActionTypeEnum::Rush) {
    const std::vector<int> rush = GameTool::ConvertStringTo1DArray1(row.Para);
    if (rush.size() >= 2) {
      _rushSpeed = rush[0];
      _rushTime = static_cast<float>(rush[1]) / 1000.0f;
    } else {
      _rushTime = 0.8f;
      _rushSpeed = 150;
    }
  } else {
    _rushTime = 0;
    _rushSpeed = 0;
  }
  _preWarningTime = static_cast<float>(row.PrepTime) / 1000.0f;
  // The added 0.4 means that even a row with 0 keeps the body collider off for a moment.
  _notCrashTime = static_cast<float>(row.NotCrashTime) / 1000.0f + 0.4f;
  // The warning and the time without collisions overlap, so only the longer counts. With an attack
  // delay of 0.3, a rush of 0.8, an opening of 0.5, a warning of 1.0 and a _notCrashTime of 0.9,
  // the sum is 0.3 + 0.8 + 0.5 + 1.2 = 2.8, plus _stepOffsetTime.
  _totalDuration = _attackDelayTime + _rushTime + _startActionTime + std::max(_preWarningTime + 0.2f, _notCrashTime) +
                   _stepOffsetTime;
}

// A true answer also restarts the cooldown, so this is not a plain query. With Cd 5 and a last
// trigger at 10, asking at 12 gives false; asking at 15 gives true and moves the trigger time to
// 15.
bool BattleAction::IsOutCd() {
  if (Cd <= 0) {
    return true;
  }
  const float now = FightTimerManager::ElapsedTime();
  if (now - _lastTriggerTime < Cd) {
    return false;
  }
  _lastTriggerTime = now;
  return true;
}

void BattleAction::Execute() {
  _lastTriggerTime = FightTimerManager::ElapsedTime();
  const std::shared_ptr<ICharacter> user = _user.lock();
  if (!user || !user->GetGameObject() || user->BeKilled) {
    ClearTimer(_triggerTimer);
    return;
  }
  // None stems from an unrecognised cell, so the message quotes its text.
  if (ActionType == ActionTypeEnum::None || static_cast<int>(ActionType) > 5) {
    throw std::out_of_range("TbBattleBossAction " + std::to_string(_id) + ": unknown ActionType " + _cfg->ActionType);
  }
  // The action can be executed again, so what the last run left behind is reset first.
  _attackStarted = false;
  _warningDoneCount = 0;
  _endedWarnings.clear();
  switch (ActionType) {
    case ActionTypeEnum::Idle:
      user->PlayAnimationWithType(BattleAnimationTypeEnum::LoopWait, {"Idle"});
      break;
    case ActionTypeEnum::Run:
      user->PlayAnimationWithType(BattleAnimationTypeEnum::LoopWait, {"Run"});
      break;
    default:
      if (ActionType == ActionTypeEnum::Weapon) {
        // The weapon is obtained now because the warning phase reads its targets; it fires only in
        // FireWeapon.
        _weapon = user->TriggerWeapon(static_cast<int>(NumberOf(_cfg->Para, _id)), user->GetGameObject()->Position(),
                                      user, false);
      }
      StartBodyColliderPhase();
      StartBeforeAnimation();
      break;
  }
  ClearTimer(_totalTimer);
  _totalTimer = FightTimerManager::Register(_totalDuration, {this, [this] { Complete(); }}, 1);
}

// Switches the user's body collider off for _notCrashTime. A user without a collider simply skips
// this.
void BattleAction::StartBodyColliderPhase() {
  const std::shared_ptr<ICharacter> user = _user.lock();
  if (_notCrashTime <= 0 || !user || !user->GetGameObject()) {
    return;
  }
  _bodyCollider = user->GetGameObject()->GetComponentInChildren<Collider>();
  if (!_bodyCollider) {
    return;
  }
  _bodyCollider->SetEnabled(false);
  ClearTimer(_colliderTimer);
  _colliderTimer = FightTimerManager::Register(_notCrashTime,
                                               {this,
                                                [this] {
                                                  if (_bodyCollider) {
                                                    _bodyCollider->SetEnabled(true);
                                                  }
                                                }},
                                               1);
}

void BattleAction::StartBeforeAnimation() {
  const std::shared_ptr<ICharacter> user = _user.lock();
  // With no opening animation the length is 0, and the warning starts within this same call.
  if (_startActionTime > 0 && user) {
    user->PlayAnimationWithType(BattleAnimationTypeEnum::PlayOnce, {_cfg->BeforeAni});
    ClearTimer(_gatherTimer);
    _gatherTimer = FightTimerManager::Register(_startActionTime, {this, [this] { StartPreWarning(); }}, 1);
  } else {
    StartPreWarning();
  }
}

void BattleAction::StartPreWarning() {
  ClearTimer(_gatherTimer);
  const std::shared_ptr<ICharacter> user = _user.lock();
  if (!user || !user->GetGameObject()) {
    return;
  }
  const bool rushOrJump = ActionType == ActionTypeEnum::Rush || ActionType == ActionTypeEnum::Jump;
  // Without a warning there is no marker to supply a target, so the role's present position is
  // taken and the attack follows at once.
  if (_preWarningTime <= 0) {
    if (rushOrJump) {
      _jumpFinalPosition = FightManager::Instance().GetRolePos();
    }
    StartAttackAni();
    return;
  }
  // A weapon attacks when this timer fires, not when its markers end. It is registered before the
  // target checks below, so their early return does not cancel the attack.
  if (ActionType == ActionTypeEnum::Weapon) {
    ClearTimer(_attackTimer);
    _attackTimer = FightTimerManager::Register(_preWarningTime, {this, [this] { StartAttackAni(); }}, 1);
  }
  if (!_cfg->PrepAni.empty()) {
    user->PlayAnimationWithType(_prepAniType, GameTool::ConvertStringTo1DArray1WithString(_cfg->PrepAni));
  }
  _maxWarningCount = 0;
  // The handler is set before the warning starts, so that its end cannot be missed. It captures a
  // bare pointer, used just for comparison, since a shared one would make the tip keep itself
  // alive.
  const auto watch = [this](const std::shared_ptr<WarningTip>& tip) {
    const WarningTip* raw = tip.get();
    tip->OnWarningEnd = {this, [this, raw](Vec3 position) { OnWarningEnd(raw, position); }};
    _warnings.push_back(tip);
  };
  if (ActionType == ActionTypeEnum::Weapon) {
    if (!_weapon || !_weapon->GetWeaponAttr() ||
        _weapon->GetWeaponAttr()->TargetNumberType == TargetNumberTypeEnum::NoTarget) {
      return;
    }
    _maxWarningCount = 1;
    const Vec3 from = user->GetGameObject()->Position();
    // A copy, so the loop does not depend on the weapon's own list staying unchanged.
    const std::vector<std::weak_ptr<ICharacter>> targets = _weapon->AllowAttackTargets;
    for (const std::weak_ptr<ICharacter>& weakTarget : targets) {
      const std::shared_ptr<ICharacter> target = weakTarget.lock();
      if (!target || target->BeKilled) {
        continue;
      }
      auto tip = std::make_shared<WarningTip>(_warningType, from, 1.0f);
      watch(tip);
      tip->StartWarningByTarget(target, _cfg->WarningPrefab);
    }
    return;
  }
  if (!rushOrJump) {
    return;
  }
  // The user stands still while the warning of a rush or jump runs.
  user->StartMove(false);
  const Ref<GameObject> hitPoint = user->GetHitPoint();
  const Vec3 from = hitPoint ? hitPoint->Position() : user->GetGameObject()->Position();
  auto tip = std::make_shared<WarningTip>(_warningType, from, _preWarningTime);
  watch(tip);
  FightManager& fight = FightManager::Instance();
  if (_cfg->PrepLockTarg > 0) {
    // The marker rides on the role, so the strike goes where the role is when the warning ends.
    tip->IsFollowTarget = true;
    tip->StartWarningByTarget(fight.GetMainRole(), _cfg->WarningPrefab);
  } else {
    // This marks the place where the role stands now, and the marker is not set to follow.
    tip->StartWarningByPosition(fight.GetRolePos(), _cfg->WarningPrefab);
  }
}

void BattleAction::OnWarningEnd(const WarningTip* tip, Vec3 targetPosition) {
  const auto ended = std::find_if(_warnings.begin(), _warnings.end(),
                                  [tip](const std::shared_ptr<WarningTip>& held) { return held.get() == tip; });
  if (ended != _warnings.end()) {
    // Let go of it later: it is still running this call.
    _endedWarnings.push_back(*ended);
    _warnings.erase(ended);
  }
  // For a weapon the end of a marker is only counted. For a rush or jump it supplies the target
  // and begins the attack.
  if (ActionType == ActionTypeEnum::Weapon) {
    ++_warningDoneCount;
    return;
  }
  _jumpFinalPosition = targetPosition;
  StartAttackAni();
}

void BattleAction::StartAttackAni() {
  ClearTimer(_attackTimer);
  // Lets the attack begin once per Execute, even if more than one path leads here.
  if (_attackStarted) {
    return;
  }
  _attackStarted = true;
  const std::shared_ptr<ICharacter> user = _user.lock();
  if (!user || !user->GetGameObject()) {
    return;
  }
  // The delay holds back only the weapon's fire; the movement and the attack animation below start
  // right away.
  if (_attackDelayTime <= 0) {
    FireWeapon();
  } else {
    ClearTimer(_triggerTimer);
    _triggerTimer = FightTimerManager::Register(_attackDelayTime, {this, [this] { FireWeapon(); }}, 1);
  }
  if (ActionType == ActionTypeEnum::Rush) {
    // The heading is worked out once from the saved position, not from where the role has moved
    // since.
    const Vec3 heading = Normalized(_jumpFinalPosition - user->GetGameObject()->Position());
    user->ChangeCustomMoveType(heading, static_cast<float>(_rushSpeed));
    user->StartMove(true);
    ClearTimer(_rushTimer);
    _rushTimer = FightTimerManager::Register(_rushTime, {this, [this] { StopRush(); }}, 1);
  } else if (ActionType == ActionTypeEnum::Jump) {
    user->StartMove(false);
    // A jump does not travel by walking: movement is stopped and the landing position is forced.
    user->SetForcePosition(true, _jumpFinalPosition);
  }
  if (!_cfg->AttackAni.empty()) {
    user->PlayAnimationWithType(_attackAniType, GameTool::ConvertStringTo1DArray1WithString(_cfg->AttackAni));
  }
}

void BattleAction::FireWeapon() {
  ClearTimer(_triggerTimer);
  if (ActionType == ActionTypeEnum::Weapon && _weapon) {
    _weapon->StartFire();
  }
}

void BattleAction::StopRush() {
  ClearTimer(_rushTimer);
  if (const std::shared_ptr<ICharacter> user = _user.lock()) {
    user->ChangeCustomMoveType(Vec3(0), 0);
  }
}

void BattleAction::Complete() {
  ClearTimer(_totalTimer);
  OnActionComplete();
}

void BattleAction::Recycle() {
  // The timer that would switch the collider on again is cleared below, so it has to be done here.
  if (_bodyCollider) {
    _bodyCollider->SetEnabled(true);
  }
  for (const int tag : {_colliderTimer, _gatherTimer, _triggerTimer, _rushTimer, _attackTimer, _totalTimer}) {
    ClearTimer(tag);
  }
  OnActionComplete = {};
  // The user owns and ends the weapon; the action lets go of it.
  _weapon.reset();
  // The tips are moved to a local list first, so that a change to _warnings during their Recycle
  // cannot upset the loop.
  const std::vector<std::shared_ptr<WarningTip>> running = std::move(_warnings);
  _warnings.clear();
  for (const std::shared_ptr<WarningTip>& tip : running) {
    tip->Recycle();
  }
  _endedWarnings.clear();
}

}  // namespace velmarsk
