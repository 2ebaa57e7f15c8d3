/*
 * Drives a frame-animated enemy: rest pose, tints, attacking strip, damage-zone flag and death. A
 * kill goes straight to OnACompleteDown or, for the configured weapon groups, first through a
 * flight that UpdateFollowMove advances. The flight rises to a point fixed at its start, calls the
 * role's AttackSuc, then falls onto the role and ends in the same OnACompleteDown. That shows the
 * dying strip and starts the timer that reports the kill to the model. Two flags tell which leg is
 * running, and at most one is set between frames.
 */
#include "Game/Fight/Enemy/EnemySpriteLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Enemy/EnemyAnimatorModel.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr std::string_view kEnemyLayer = "Enemy";
constexpr std::string_view kBeAttacked = "BE_ATTACKED";
constexpr std::string_view kBuffPrefix = "BUFF_";
constexpr std::string_view kBoneSpark = "Prefab/Fight/Effect/Eff_BoneSpark";
/// The weapon groups whose kills the role swallows, "|"-separated.
constexpr int kSwallowingGroupsConfig = 532;
/// The tints of the buffs, "number|hex colour" entries separated by ",".
constexpr int kBuffTintsConfig = 535;
/// The white of a hit on the running strip.
constexpr Color kHitFlash{1, 1, 1, 0.6f};
// The flight of a swallowed enemy.
constexpr float kRiseAngle = 15;
constexpr float kRiseDistance = 3.5f;
constexpr float kRiseTurn = 135;
constexpr float kFallTurn = 340;
// A factor on the body's scale at the start of the rise, while kFallScale is the final scale
// itself: a body of scale 1 grows to 1.5 and then shrinks to 0.6.
constexpr float kRiseScale = 1.5f;
constexpr float kFallScale = 0.6f;

bool IsSwallowingGroup(int groupId) {
  for (const int id : GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(kSwallowingGroupsConfig))) {
    if (id == groupId) {
      return true;
    }
  }
  return false;
}

// The number is compared as text and the first match wins. An unknown number or an unreadable
// colour gives white, the same as no buff.
Color BuffTint(std::string_view number) {
  for (const auto& entry : GameTool::ConvertStringTo2DStringList(GameTool::DataConfigText(kBuffTintsConfig))) {
    if (entry.size() >= 2 && entry[0] == number) {
      return Color::FromHex(entry[1]).value_or(kWhite);
    }
  }
  return kWhite;
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * t;
}

}  // namespace

void EnemySpriteLogic::OnBase() {
  CommonEnemyLogic::OnBase();
  _view->OnTriggerEnterCallback = {this, &EnemySpriteLogic::OnTriggerEnter};
  _view->OnTriggerExitCallback = {this, &EnemySpriteLogic::OnTriggerExit};
}

void EnemySpriteLogic::OnEnabled() {
  CommonEnemyLogic::OnEnabled();
  IsDying = false;
  InitShow();
}

void EnemySpriteLogic::OnStart() {
  CommonEnemyLogic::OnStart();
  if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
    Target = role->GetGameObject();
  }
  // Opens InitShow, which returns early for any enabling before this point.
  _isInit = true;
  InitShow();
}

void EnemySpriteLogic::OnDisabled() {
  CommonEnemyLogic::OnDisabled();
  // The timer's task reports the kill, so it must not fire for a view that was disabled in the
  // middle of its death. The flags are dropped for the same reason: a view enabled again must not
  // resume an old flight.
  if (_dieTimerId != 0) {
    FightTimerManager::ClearTimer(_dieTimerId);
    _dieTimerId = 0;
  }
  isFollowingToAbove = false;
  isFollowingToDown = false;
}

void EnemySpriteLogic::InitShow() {
  if (!_isInit) {
    return;
  }
  // A swallowed enemy ends its flight turned and shrunk, so scale and rotation are put back before
  // the view shows again.
  if (BodyTransform) {
    BodyTransform->SetLocalScale(OriginalScale);
  }
  _view->SetRotation(0);
  if (_view->animatorModel) {
    _view->animatorModel->SetSortLayer(kEnemyLayer);
    _view->animatorModel->ShowDieOrAlive(false);
    // Clears a flash or buff tint left from before.
    if (_view->animatorModel->runMesh) {
      _view->animatorModel->runMesh->flash = kClear;
      _view->animatorModel->runMesh->SetColor(kWhite);
    }
  }
  _curSortingY = 0;
  ShowHpBar(true);
  isFollowingToAbove = false;
  isFollowingToDown = false;
}

void EnemySpriteLogic::SetFlipX(bool isFlip) {
  // Facing uses the scale of the whole view, so the squash and the flight can change the body's
  // scale without losing it.
  _view->SetLocalScale(isFlip ? FlipTrueScale : OriginalScale);
}

void EnemySpriteLogic::SetSortOrder(int order) {
  if (_view->animatorModel) {
    _view->animatorModel->SetSortLayer(kEnemyLayer);
    _view->animatorModel->SetSortOrder(order);
  }
}

void EnemySpriteLogic::OnPauseUpdate() {
  CommonEnemyLogic::OnPauseUpdate();
  // Runs after the base update, so during a flight its position replaces whatever the movement set
  // in this frame.
  UpdateFollowMove();
}

void EnemySpriteLogic::OnPauseEnter() {
  for (const Ref<Animator>& animator : _view->Object().GetComponentsInChildren<Animator>()) {
    // Only animators that were running are remembered, so one that was already off stays off after
    // the pause.
    if (animator->IsEnabled()) {
      animator->SetEnabled(false);
      _pausedAnimators.push_back(animator);
    }
  }
}

void EnemySpriteLogic::OnPauseExit() {
  for (const Ref<Animator>& animator : _pausedAnimators) {
    // An animator may have been destroyed during the pause.
    if (animator) {
      animator->SetEnabled(true);
    }
  }
  _pausedAnimators.clear();
}

void EnemySpriteLogic::OnTriggerEnter(Collider& other) {
  if (!Pause && !IsDying && other.Object().Tag() == FightConst::GameTag::PlayerDmgRange) {
    IsInDamageZone = true;
  }
}

void EnemySpriteLogic::OnTriggerExit(Collider& other) {
  // Unlike entering, leaving also counts while the enemy is dying, so the flag can still drop.
  if (!Pause && other.Object().Tag() == FightConst::GameTag::PlayerDmgRange) {
    IsInDamageZone = false;
  }
}

// The flash and the tint are separate properties of the running strip, so a hit does not wipe out
// a buff's colour. For "BUFF_12" the tint is looked up under "12"; a key of neither kind changes
// nothing.
void EnemySpriteLogic::EnableKeyword(std::string_view key, bool enabled) {
  const Ref<EnemyAnimatorModel> model = _view->animatorModel;
  if (!model || !model->runMesh) {
    return;
  }
  if (key == kBeAttacked) {
    model->runMesh->flash = enabled ? kHitFlash : kClear;
  } else if (key.starts_with(kBuffPrefix)) {
    model->runMesh->SetColor(enabled ? BuffTint(key.substr(kBuffPrefix.size())) : kWhite);
  }
}

void EnemySpriteLogic::ShowAttAnimation() {
  const auto* model = dynamic_cast<EnemyAnimatorModel2*>(_view->animatorModel.Get());
  if (!model) {
    return;
  }
  // Both checks are needed: a hidden dying strip usually has only its component disabled while its
  // object stays active.
  if (model->dieMesh && model->dieMesh->Object().IsActiveInHierarchy() && model->dieMesh->IsEnabled()) {
    return;
  }
  if (model->runMesh) {
    model->runMesh->Object().SetActive(false);
  }
  // An attacking strip that is already active is left to play on instead of starting over.
  if (model->attMesh && !model->attMesh->Object().IsActiveSelf()) {
    model->attMesh->Object().SetActive(true);
    model->attMesh->Restart();
  }
}

void EnemySpriteLogic::ShowDieAnimation(const std::shared_ptr<AbstractWeapon>& weapon) {
  IsDying = true;
  ShowHpBar(false);
  // A kill without a weapon, or by one without attributes, takes the plain death on the spot.
  if (weapon && weapon->GetWeaponAttr() && IsSwallowingGroup(weapon->GetWeaponAttr()->WeaponGroupId)) {
    DiedMoveToTarget();
  } else {
    OnACompleteDown();
  }
}

void EnemySpriteLogic::DiedMoveToTarget() {
  if (!Target) {
    return;
  }
  if (BodyTransform) {
    // Ends any squash in progress, whose scale would otherwise become the start scale of the
    // flight.
    BodyTransform->SetLocalScale(OriginalScale);
  }
  _view->SetRotation(0);
  if (_view->animatorModel) {
    _view->animatorModel->SetSortLayer(kEnemyLayer);
  }
  if (!_view->Active()) {
    return;
  }
  // Read once, so the rise heads for a fixed point even if the role walks on; the fall reads the
  // position anew in each frame.
  const Vec3 rolePosition = Target->Position();
  const float angle = _view->Position().x < rolePosition.x ? -kRiseAngle : kRiseAngle;
  _followStartPosition = _view->Position();
  _followStartRotation = _view->Rotation();
  _followStartScale = BodyTransform ? BodyTransform->LocalScale() : OriginalScale;
  _followStartTime = Time::Now();
  // The turn is added to the start rotation, which was just set to 0, so the rise ends at 135 and
  // the fall, adding 340, at 475.
  _followTargetRotation = _followStartRotation + kRiseTurn;
  _followTargetScale = _followStartScale * kRiseScale;
  const Vec3 up(0, 1, 0);
  const Vec3 right(1, 0, 0);
  _followTargetPosition = rolePosition + up * kRiseDistance + up * (kRiseDistance * std::cos(angle)) +
                          right * (kRiseDistance * std::sin(angle));
  isFollowingToAbove = true;
  isFollowingToDown = false;
}

void EnemySpriteLogic::UpdateFollowMove() {
  if (isFollowingToAbove) {
    const float t = static_cast<float>((Time::Now() - _followStartTime) / followToAboveDuration);
    PlaceFollowing(_followTargetPosition, t);
    if (t < 1) {
      return;
    }
    isFollowingToAbove = false;
    if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
      role->AttackSuc(OwnEnemy.lock(), 1);
    }
    // Checked again because AttackSuc may have led to the view being disabled; setting the second
    // flag then would undo the reset in OnDisabled.
    if (!_view->Active()) {
      return;
    }
    // PlaceFollowing put the view exactly on the end of the rise, so the fall starts there without
    // a jump. It begins to move with the next update.
    _followStartPosition = _view->Position();
    _followStartRotation = _view->Rotation();
    _followStartScale = BodyTransform ? BodyTransform->LocalScale() : OriginalScale;
    _followStartTime = Time::Now();
    _followTargetRotation = _followStartRotation + kFallTurn;
    _followTargetScale = Vec3(kFallScale);
    isFollowingToDown = true;
    return;
  }
  if (!isFollowingToDown) {
    return;
  }
  // Without a target the start serves as the end too, so the enemy turns and shrinks in place.
  const Vec3 rolePosition = Target ? Target->Position() : _followStartPosition;
  const float t = static_cast<float>((Time::Now() - _followStartTime) / followToDownDuration);
  PlaceFollowing(rolePosition, t);
  if (t < 1) {
    return;
  }
  isFollowingToDown = false;
  OnACompleteDown();
}

// At a share of 1 or more the end values are set directly, so a late frame neither overshoots nor
// leaves a rounding error. At 0.5 of a rise from rotation 0 to 135 the view stands at 67.5, and a
// body growing from 1 to 1.5 is at 1.25.
void EnemySpriteLogic::PlaceFollowing(Vec3 to, float share) {
  const bool isThere = share >= 1;
  const float way = std::clamp(share, 0.0f, 1.0f);
  _view->SetPosition(isThere ? to : Lerp(_followStartPosition, to, way));
  _view->SetRotation(isThere ? _followTargetRotation
                             : _followStartRotation + (_followTargetRotation - _followStartRotation) * way);
  if (BodyTransform) {
    BodyTransform->SetLocalScale(isThere ? _followTargetScale : Lerp(_followStartScale, _followTargetScale, way));
  }
}

void EnemySpriteLogic::OnACompleteDown() {
  EffectManager::Instance().PlayEffect(
      {.AniResType = AniResType::Particle, .Path = std::string(kBoneSpark), .Position = _view->Position()});
  if (_view->animatorModel) {
    _view->animatorModel->SetSortLayer(kEnemyLayer);
    _view->animatorModel->ShowDieOrAlive(true);
  }
  // Replaces a timer still running, so that one death is not reported twice.
  if (_dieTimerId != 0) {
    FightTimerManager::ClearTimer(_dieTimerId);
  }
  _dieTimerId = FightTimerManager::Register(kDieSeconds,
                                            {this,
                                             [this] {
                                               // Forgotten first, so that if the calls below
                                               // disable the view, OnDisabled does not clear a
                                               // timer that has already fired.
                                               _dieTimerId = 0;
                                               // The model is held weakly and may be gone; the hit
                                               // effects are given back either way.
                                               const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
                                               if (enemy) {
                                                 enemy->CleanAllDmgWeapons();
                                               }
                                               // Comes before KilledDone, so the effects are off
                                               // this view by the time the model finishes the kill.
                                               StopHitEffect(true, nullptr);
                                               if (enemy) {
                                                 enemy->KilledDone(true);
                                               }
                                               IsDying = false;
                                             }},
                                            1);
}

}  // namespace velmarsk
