/*
 * Drives a skeletal enemy by passing facing, sorting, tint and clips on to its skeleton model, and
 * skips them when the view has none. OnStart finds the role and unlocks InitShow, which later
 * enablings repeat to restore the rest pose. Each update moves the enemy first and then picks the
 * run clip. Death plays an optional effect and reports back through the callback once the clip is
 * done.
 */
#include "Game/Fight/Enemy/EnemySkeletalLogic.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Enemy/EnemySkeletonModel.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Timer/CoroutineManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kEnemyLayer = "Enemy";
constexpr std::string_view kEffectFolder = "Prefab/Fight/Effect/";
constexpr float kHurtFill = 0.5f;
constexpr float kHurtSeconds = 0.1f;

}  // namespace

void EnemySkeletalLogic::OnBase() {
  CommonEnemyLogic::OnBase();
}

void EnemySkeletalLogic::OnEnabled() {
  CommonEnemyLogic::OnEnabled();
  IsDying = false;
  InitShow();
}

void EnemySkeletalLogic::OnStart() {
  CommonEnemyLogic::OnStart();
  if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
    Target = role->GetGameObject();
  }
  // InitShow does nothing until this is set, so an enabling before the start leaves the view alone
  // and the call below applies the first rest pose.
  _isInit = true;
  InitShow();
}

void EnemySkeletalLogic::InitShow() {
  if (!_isInit) {
    return;
  }
  if (BodyTransform) {
    BodyTransform->SetLocalScale(OriginalScale);
  }
  _view->SetRotation(0);
  _curSortingY = 0;
  ShowHpBar(true);
  if (_view->skeletonModel) {
    _view->skeletonModel->SetSortLayer(kEnemyLayer);
    _view->skeletonModel->SetFillPhase(0);
  }
}

void EnemySkeletalLogic::SetFlipX(bool isFlip) {
  if (_view->skeletonModel) {
    _view->skeletonModel->SetFlip(isFlip);
  }
}

void EnemySkeletalLogic::SetSortOrder(int order) {
  if (_view->skeletonModel) {
    _view->skeletonModel->SetSortOrder(order);
  }
}

Ref<GameObject> EnemySkeletalLogic::GetHitPoint() const {
  if (_view->hitPointTransForm) {
    return _view->hitPointTransForm;
  }
  return CommonEnemyLogic::GetHitPoint();
}

void EnemySkeletalLogic::OnPauseUpdate() {
  const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
  if (!_allowMove || !enemy || enemy->BeKilled) {
    return;
  }
  OnMovementUpdate();
  // The bound is on the squared length, so a heading shorter than 0.00001 counts as standing
  // still.
  const bool walks = glm::dot(Direction, Direction) >= 1e-10f;
  // An enemy without a current action is free to run; one busy with anything but Run keeps its own
  // clip.
  const bool free = !enemy->CurAction || enemy->CurAction->ActionType == FightConst::ActionTypeEnum::Run;
  if (walks && free && _view->skeletonModel) {
    _view->skeletonModel->PlayRunAnimation();
  }
}

void EnemySkeletalLogic::PlayHurtState() {
  if (!_view->skeletonModel) {
    return;
  }
  _view->skeletonModel->SetFillPhase(kHurtFill);
  // The model is checked again when the task runs, as it may be gone by then.
  CoroutineManager::Instance().AddTask(kHurtSeconds, {this, [this] {
                                                        if (_view->skeletonModel) {
                                                          _view->skeletonModel->SetFillPhase(0);
                                                        }
                                                      }});
}

void EnemySkeletalLogic::ShowDieAnimation(const std::shared_ptr<AbstractWeapon>& /*weapon*/, Action onComplete) {
  ShowHpBar(false);
  if (!_view->dieEffect.empty()) {
    EffectManager::Instance().PlayEffect({.AniResType = AniResType::Particle,
                                          .Path = std::string(kEffectFolder) + _view->dieEffect,
                                          .Position = _view->Position()});
  }
  if (!_view->skeletonModel) {
    // With no figure there is no clip to wait for, so the completion runs at once; otherwise the
    // caller would never hear that the death is over.
    if (onComplete) {
      onComplete();
    }
    return;
  }
  _view->skeletonModel->PlayDieAnimation(std::move(onComplete));
  _view->skeletonModel->SetSortLayer(kEnemyLayer);
}

void EnemySkeletalLogic::PlayAnimation(std::string_view name, bool loop) {
  if (_view->skeletonModel) {
    _view->skeletonModel->PlayAnimation(name, loop);
  }
}

void EnemySkeletalLogic::AddPlayAnimation(std::string_view name, bool loop) {
  if (_view->skeletonModel) {
    _view->skeletonModel->AddAnimation(name, loop, 0);
  }
}

}  // namespace velmarsk
