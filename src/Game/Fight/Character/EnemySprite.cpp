/*
 * Passes battle events on to the frame-animated view of an enemy and decides which shader keywords
 * that view shows. Two kinds of keyword run side by side: the hit flash, switched off by a battle
 * timer, and one buff colour, chosen by priority among the active colours. SetGameObject must link
 * the view logic first, since the forwarding methods do nothing without it. KilledBefore resets
 * both kinds, so that a reused enemy starts plain.
 */
#include "Game/Fight/Character/EnemySprite.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Enemy/EnemySpriteLogic.h"
#include "Game/Fight/Enemy/EnemySpriteModelBase.h"
#include "Game/Fight/Timer/FightTimerManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kBeAttacked = "BE_ATTACKED";

// Colour 3 gives "BUFF_3".
std::string BuffKeyword(int color) {
  return "BUFF_" + std::to_string(color);
}

// Accepts 1 to 4. It guards the indexing of _colorToPriority in AddBuffSuc and RemoveBuffSuc, and
// keeps out 0, which stands for no colour.
bool IsBuffColor(int color) {
  return color > 0 && color < static_cast<int>(EnemySprite::_colorToPriority.size());
}

}  // namespace

// The base call stores GameObj, so it has to precede the test. The enemy must already be owned by
// a shared_ptr for shared_from_this to work.
void EnemySprite::SetGameObject(Ref<GameObject> obj) {
  ICharacter::SetGameObject(obj);
  _enemySpriteLogic = nullptr;
  if (!GameObj) {
    return;
  }
  if (const Ref<EnemySpriteModelBase> view = GameObj->GetComponent<EnemySpriteModelBase>()) {
    _enemySpriteLogic = view->UILogic<EnemySpriteLogic>();
  }
  if (_enemySpriteLogic) {
    _enemySpriteLogic->SetEnemy(std::static_pointer_cast<IEnemy>(shared_from_this()));
  }
}

void EnemySprite::UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) {
  ICharacter::UnderWeaponAttack(bullet);
  DoShowHitEffect(bullet);
}

void EnemySprite::DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) {
  if (bullet && _enemySpriteLogic) {
    _enemySpriteLogic->ShowHitEffect(*bullet);
  }
}

void EnemySprite::DoHurtAnimation(const std::shared_ptr<AbstractWeapon>& /*weapon*/) {
  if (!_enemySpriteLogic) {
    return;
  }
  _enemySpriteLogic->HurtAnimationTween();
  _enemySpriteLogic->EnableKeyword(kBeAttacked, true);
  // A horde under fire is hit every few frames: the flash that is still on waits its whole length again, and keeps its
  // timer rather than trading it for a new one.
  if (_beAttackTimerId > 0 && FightTimerManager::Restart(_beAttackTimerId)) {
    return;
  }
  // Reached with an id only when Restart refused it, so the old timer is dropped before a new one
  // takes its place.
  if (_beAttackTimerId > 0) {
    FightTimerManager::ClearTimer(_beAttackTimerId);
  }
  _beAttackTimerId = FightTimerManager::Register(kBeAttackedSeconds,
                                                 {this,
                                                  [this] {
                                                    // The id is zeroed as the timer fires, so the next
                                                    // hit registers a new timer instead of trying to
                                                    // restart a finished one.
                                                    _beAttackTimerId = 0;
                                                    if (_enemySpriteLogic) {
                                                      _enemySpriteLogic->EnableKeyword(kBeAttacked, false);
                                                    }
                                                  }},
                                                 1);
}

void EnemySprite::DoDieAnimation(const std::shared_ptr<AbstractWeapon>& killer) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->ShowDieAnimation(killer);
  } else {
    // Without a view nothing would end the kill.
    CleanAllDmgWeapons();
    KilledDone(true);
  }
}

void EnemySprite::DoAttAnimation() {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->ShowAttAnimation();
  }
}

void EnemySprite::OutWeaponAttackRange(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->StopHitEffect(false, weapon);
  }
}

// Leaving the contact only lowers the flag; ColliderTarget keeps its last value, so the flag has
// to be read with it. Once the enemy is killed, neither the start nor the end of a contact changes
// anything.
void EnemySprite::BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) {
  if (BeKilled) {
    return;
  }
  if (inSide) {
    ColliderTarget = target;
    IsColliderKeepDamaging = true;
  } else {
    IsColliderKeepDamaging = false;
  }
}

void EnemySprite::StartMove(bool start) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->StartMove(start);
  }
}

void EnemySprite::ChangeCustomMoveType(Vec3 direction, float speed) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->ChangeCustomMoveType(direction, speed);
  }
}

void EnemySprite::SetForcePosition(bool start, Vec3 position) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->SetForcePosition(start, position);
  }
}

void EnemySprite::UpdateRvoMaxSpeed(float speed) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->UpdateRvoMaxSpeed(speed);
  }
}

void EnemySprite::KilledBefore() {
  IEnemy::KilledBefore();
  _activeBuffColors.clear();
  if (_beAttackTimerId > 0) {
    FightTimerManager::ClearTimer(_beAttackTimerId);
    _beAttackTimerId = 0;
  }
  // The keyword is switched off before its name is cleared, as the name is what tells the view
  // which one to disable.
  if (!_currentBuffKeyword.empty()) {
    SetBuffKeyword(_currentBuffKeyword, false);
  }
  _currentBuffKeyword.clear();
  // Back to 0, below the priority of every valid colour, so that the first buff after a reuse is
  // shown.
  _highestPriority = 0;
  if (_enemySpriteLogic) {
    _enemySpriteLogic->EnableKeyword(kBeAttacked, false);
    _enemySpriteLogic->RemoveRvoAgent();
  }
}

// The timer's callback uses this enemy, so it must not outlive the recycle, even when KilledBefore
// did not run before it.
void EnemySprite::Recycle() {
  IEnemy::Recycle();
  if (_beAttackTimerId > 0) {
    FightTimerManager::ClearTimer(_beAttackTimerId);
    _beAttackTimerId = 0;
  }
}

void EnemySprite::Release() {
  IEnemy::Release();
  if (_beAttackTimerId > 0) {
    FightTimerManager::ClearTimer(_beAttackTimerId);
    _beAttackTimerId = 0;
  }
}

void EnemySprite::AddBuffSuc(const BaseBattleBuff& buff) {
  const int color = buff.EffColor;
  if (!IsBuffColor(color)) {
    return;
  }
  const int priority = _colorToPriority[color];
  // Only a strictly stronger colour takes over. With colour 3 shown (priority 2), colour 1
  // (priority 4) replaces it, while colour 4 (priority 1) is just remembered in _activeBuffColors.
  if (priority > _highestPriority) {
    if (!_currentBuffKeyword.empty()) {
      SetBuffKeyword(_currentBuffKeyword, false);
    }
    _currentBuffKeyword = BuffKeyword(color);
    SetBuffKeyword(_currentBuffKeyword, true);
    _highestPriority = priority;
  }
  // Each colour under its own keyword, so that a later removal turns off the right one.
  _activeBuffColors[color] = BuffKeyword(color);
}

void EnemySprite::RemoveBuffSuc(const BaseBattleBuff& buff) {
  const int color = buff.EffColor;
  if (!IsBuffColor(color) || !_activeBuffColors.contains(color)) {
    return;
  }
  _activeBuffColors.erase(color);
  // The colour removed was not the one shown, so the view stays as it is. Priorities are unique
  // per colour, which makes this comparison enough.
  if (_colorToPriority[color] != _highestPriority) {
    return;
  }
  if (!_currentBuffKeyword.empty()) {
    SetBuffKeyword(_currentBuffKeyword, false);
  }
  _currentBuffKeyword.clear();
  _highestPriority = 0;
  // Picks the strongest colour left. If colour 1 was shown and 3 and 4 remain, their priorities 2
  // and 1 make 3 the best, and "BUFF_3" goes on. With none left, best stays 0 and no keyword is
  // shown.
  int best = 0;
  for (const auto& [active, keyword] : _activeBuffColors) {
    if (_colorToPriority[active] > _highestPriority) {
      _highestPriority = _colorToPriority[active];
      best = active;
    }
  }
  if (best > 0) {
    _currentBuffKeyword = BuffKeyword(best);
    SetBuffKeyword(_currentBuffKeyword, true);
  }
}

void EnemySprite::InitHpBarAction() {
  if (_enemySpriteLogic) {
    OnHpChange += _enemySpriteLogic->GetHpBarAction();
  }
}

void EnemySprite::SetBuffKeyword(const std::string& keyword, bool on) {
  if (_enemySpriteLogic) {
    _enemySpriteLogic->EnableKeyword(keyword, on);
  }
}

}  // namespace velmarsk
