/*
 * Passes battle events on to the skeletal view of an enemy and brings the end of the death clip
 * back into the kill sequence. SetGameObject looks up the view logic and caches it; the forwarding
 * methods read that cached reference and do nothing while no view is linked. GetHitPoint and
 * DoDieAnimation have a fallback instead: the object itself, and an immediate end of the kill.
 * Contact damage bypasses the view and goes straight to the target's UnderCharacterAttack.
 */
#include "Game/Fight/Character/EnemySkeletal.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Enemy/EnemySkeletalLogic.h"
#include "Game/Fight/Enemy/EnemySkeletalModelBase.h"

namespace velmarsk {

// The base call comes first because it stores GameObj, which is tested next. The old logic is
// dropped before the lookup, so a reused enemy does not keep talking to its former view. The enemy
// must already be owned by a shared_ptr, or shared_from_this throws.
void EnemySkeletal::SetGameObject(Ref<GameObject> obj) {
  ICharacter::SetGameObject(obj);
  _enemySkeletalLogic = nullptr;
  if (!GameObj) {
    return;
  }
  if (const Ref<EnemySkeletalModelBase> view = GameObj->GetComponent<EnemySkeletalModelBase>()) {
    _enemySkeletalLogic = view->UILogic<EnemySkeletalLogic>();
  }
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->SetEnemy(std::static_pointer_cast<IEnemy>(shared_from_this()));
  }
}

Ref<GameObject> EnemySkeletal::GetHitPoint() const {
  return _enemySkeletalLogic ? _enemySkeletalLogic->GetHitPoint() : GameObj;
}

void EnemySkeletal::UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) {
  ICharacter::UnderWeaponAttack(bullet);
  DoShowHitEffect(bullet);
}

void EnemySkeletal::DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) {
  if (bullet && _enemySkeletalLogic) {
    _enemySkeletalLogic->ShowHitEffect(*bullet);
  }
}

void EnemySkeletal::DoHurtAnimation(const std::shared_ptr<AbstractWeapon>& /*weapon*/) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->HurtAnimationTween();
    _enemySkeletalLogic->PlayHurtState();
  }
}

// Both paths clear the weapons before KilledDone, while the enemy still has its object:
// CleanAllDmgWeapons does nothing without one.
void EnemySkeletal::DoDieAnimation(const std::shared_ptr<AbstractWeapon>& killer) {
  if (!_enemySkeletalLogic) {
    CleanAllDmgWeapons();
    KilledDone(true);
    return;
  }
  _enemySkeletalLogic->ShowDieAnimation(killer, {this, [this] {
                                                   Log::Info("the death clip of {} completed", ObjName);
                                                   CleanAllDmgWeapons();
                                                   KilledDone(true);
                                                 }});
}

void EnemySkeletal::DoAttAnimation() {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->PlayAnimation("Attack", false);
  }
}

void EnemySkeletal::OutWeaponAttackRange(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->StopHitEffect(false, weapon);
  }
}

void EnemySkeletal::BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) {
  if (inSide && target) {
    target->UnderCharacterAttack(shared_from_this());
  }
}

void EnemySkeletal::StartMove(bool start) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->StartMove(start);
  }
}

void EnemySkeletal::ChangeCustomMoveType(Vec3 direction, float speed) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->ChangeCustomMoveType(direction, speed);
  }
}

void EnemySkeletal::SetForcePosition(bool start, Vec3 position) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->SetForcePosition(start, position);
  }
}

void EnemySkeletal::UpdateRvoMaxSpeed(float speed) {
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->UpdateRvoMaxSpeed(speed);
  }
}

// Kinds other than these two leave the attack flag as it is.
void EnemySkeletal::HoldWeaponAttackComplete(int type) {
  const auto kind = static_cast<FightConst::RoleSkeletalType>(type);
  if (_enemySkeletalLogic &&
      (kind == FightConst::RoleSkeletalType::ShootOnce || kind == FightConst::RoleSkeletalType::InAndOut)) {
    _enemySkeletalLogic->IsPlayingAttackAnimation = false;
  }
}

void EnemySkeletal::PlayAnimationWithType(FightConst::BattleAnimationTypeEnum playType,
                                          const std::vector<std::string>& aniNames) {
  if (!_enemySkeletalLogic || aniNames.empty()) {
    return;
  }
  switch (playType) {
    case FightConst::BattleAnimationTypeEnum::PlayOnce:
      _enemySkeletalLogic->PlayAnimation(aniNames.front(), false);
      break;
    case FightConst::BattleAnimationTypeEnum::LoopWait:
      _enemySkeletalLogic->PlayAnimation(aniNames.front(), true);
      break;
    // For the names A, B, C: A plays once, B is queued once and C is queued looping. A single name
    // plays once and nothing loops.
    case FightConst::BattleAnimationTypeEnum::OnceLoopOnce:
      _enemySkeletalLogic->PlayAnimation(aniNames.front(), false);
      for (size_t i = 1; i < aniNames.size(); ++i) {
        _enemySkeletalLogic->AddPlayAnimation(aniNames[i], i + 1 == aniNames.size());
      }
      break;
  }
}

// The crowd agent goes in this first step of the kill rather than at KilledDone, which may wait
// for the whole death clip.
void EnemySkeletal::KilledBefore() {
  IEnemy::KilledBefore();
  if (_enemySkeletalLogic) {
    _enemySkeletalLogic->RemoveRvoAgent();
  }
}

// Has to follow SetGameObject: with no logic linked, no handler is added to OnHpChange.
void EnemySkeletal::InitHpBarAction() {
  if (_enemySkeletalLogic) {
    OnHpChange += _enemySkeletalLogic->GetHpBarAction();
  }
}

}  // namespace velmarsk
