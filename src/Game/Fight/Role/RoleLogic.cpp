/*
 * Drives the role's view through callbacks: enabling hooks the pausable updates into the view, and
 * the fixed one leads to UpdateMovement, which makes a turn, a wall-checked step and a new place
 * for the crowd obstacle out of the stick. The role is held weakly, so once it is gone nothing
 * moves. Its ready flag follows the view: on after the start and at later enables, off when
 * disabled. The other methods pass requests on to the head and body figures, either of which may
 * be absent.
 */
#include "Game/Fight/Role/RoleLogic.h"

#include <glm/geometric.hpp>

#include "Engine/Base/Time.h"
#include "Engine/Crowd/CrowdAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Fence/IFence.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"
#include "Game/Fight/Role/RoleSkeletonModel.h"
#include "Game/Joystick/VirtualInputManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kEffectFolder = "Prefab/Fight/Effect/";
// The role's obstacle occupies crowd layer 1 and lets layer 2 (the bosses' own) pass.
constexpr int kObstacleLayer = 1;
constexpr int kObstacleIgnoredLayer = 2;
// A stick length up to this counts as rest, which also keeps the division by that length away from
// zero.
constexpr float kStillStick = 1e-5f;

bool HitsWall(Vec2 origin, Vec2 direction, float length) {
  return Physics::CastRay(origin, direction, length, Layer::MaskOf({FightConst::FightLayer::Wall})).has_value();
}

}  // namespace

void RoleLogic::OnBase() {
  _view->OnTriggerDmgCallback = {this, &RoleLogic::OnTriggerDmg};
}

void RoleLogic::OnEnabled() {
  _view->SetOnUpdateAction({this, &PauseLogic::OnUpdate});
  _view->SetOnFixedUpdateAction({this, &PauseLogic::OnFixedUpdate});
  // Before the first start the body's scales are not recorded yet, so the role stays unready here
  // and OnStart reports it.
  if (_isStarted) {
    if (const std::shared_ptr<IRole> role = _role.lock()) {
      role->SetReadyGameObj(true);
    }
  }
}

void RoleLogic::OnStart() {
  PauseLogic::OnStart();
  _initScale = _view->body->LocalScale();
  // The figure faces left as it is built, so x is negated for the right: a scale of (2, 2, 1)
  // gives (-2, 2, 1).
  _flipTrueScale = Vec3(-_initScale.x, _initScale.y, _initScale.z);
  _isStarted = true;
  if (const std::shared_ptr<IRole> role = _role.lock()) {
    role->SetReadyGameObj(true);
  }
}

void RoleLogic::OnDisabled() {
  if (const std::shared_ptr<IRole> role = _role.lock()) {
    role->SetReadyGameObj(false);
  }
}

std::shared_ptr<ICharacter> RoleLogic::GetCharacter() const {
  return _role.lock();
}

void RoleLogic::AddRvoObstacle() {
  _agent =
      FightManager::Instance().AddAgent(_view->Position(), kAgentRadius, kObstacleLayer, kObstacleIgnoredLayer, false);
  if (_agent) {
    // With no speed of its own, the agent gets to the role's new place only when UpdateMovement
    // writes it.
    _agent->SetMaxSpeed(0);
  }
}

void RoleLogic::OnTriggerDmg(Collider& collider, DamgeColliderBase& /*proxy*/, bool enter) {
  const std::shared_ptr<IRole> role = _role.lock();
  const Ref<Collider> other(collider);
  // Both lookups run for a contact, and `enter` is handed on unchanged, so the receiver can tell
  // its beginning from its end.
  if (const std::shared_ptr<ICharacter> actor = FightTools::GetCharacterWithCollider(other)) {
    actor->BodyColliderTrigger(role, enter);
  }
  if (const std::shared_ptr<IFence> fence = FightTools::GetFenceWithCollider(other)) {
    fence->BodyColliderTrigger(role, enter);
  }
}

void RoleLogic::OnFixedPauseUpdate() {
  UpdateMovement();
}

void RoleLogic::UpdateMovement() {
  const std::shared_ptr<IRole> role = _role.lock();
  const std::shared_ptr<ICharacterAttr> attr = role ? role->GetCharacterAttr() : nullptr;
  if (!attr) {
    return;
  }
  if (attr->GetBattleSkillBuff(FightConst::BuffStateType::Freeze)) {
    _speed = 0;
    return;
  }
  _speed = attr->NowMoveSpeed;
  if (_speed == 0) {
    return;
  }

  Vec3 direction = VirtualInputManager::Instance().Direction;
  const float length = glm::length(direction);
  // Only the heading counts, not how far the stick is pushed: (0.3, 0.4) has the length 0.5 and
  // becomes (0.6, 0.8).
  direction = length > kStillStick ? direction / length : Vec3(0);

  // A heading with an x of 0 keeps the last facing, and the scale is written only when the side
  // changes.
  if (direction.x > 0 && !_isFacingRight) {
    _isFacingRight = true;
    _view->body->SetLocalScale(_flipTrueScale);
  } else if (direction.x < 0 && _isFacingRight) {
    _isFacingRight = false;
    _view->body->SetLocalScale(_initScale);
  }

  const float delta = Time::Delta();
  Vec3 step(direction.x * _speed * delta, direction.y * _speed * delta, 0);
  // This comes before the walls trim the step, so the legs keep the stick's heading even while the
  // role is held back.
  if (_myMimicLeg) {
    // The legs take only the heading and whether there is one.
    _myMimicLeg->SetVelocity(step * _speed * delta);
  }

  const Vec2 origin(_view->Position());
  const Vec2 step2(step);
  // A zero step cannot be normalized, so it is ruled out first. Once the heading is blocked, each
  // axis is probed alone and only a blocked one is dropped, which lets the role slide along:
  // (0.06, 0.08) against a wall on the right becomes (0, 0.08).
  if (glm::dot(step2, step2) > 0 && HitsWall(origin, glm::normalize(step2), kWallProbe)) {
    if (HitsWall(origin, Vec2(step.x < 0 ? -1 : 1, 0), kWallProbe)) {
      step.x = 0;
    }
    if (HitsWall(origin, Vec2(0, step.y > 0 ? 1 : -1), kWallProbe)) {
      step.y = 0;
    }
  }

  _view->SetPosition(_view->Position() + step);
  if (_agent) {
    FightManager::Instance().ORCATryComplete();
    _agent->SetPosition(Vec2(_view->Position()));
  }
}

void RoleLogic::PlayHitState() {
  if (_view->headSkeletonModel) {
    _view->headSkeletonModel->PlayHurtState();
  }
}

void RoleLogic::PreAttackSucEnd() {
  if (_view->headSkeletonModel) {
    _view->headSkeletonModel->PlayEatAnimation();
  }
}

void RoleLogic::PlayDied() {
  if (_view->headSkeletonModel) {
    _view->headSkeletonModel->PlayDieAnimation({});
  }
  if (_view->bodySkeletonModel) {
    _view->bodySkeletonModel->PlayDieAnimation({});
  }
}

void RoleLogic::PlayIdle() {
  if (_view->headSkeletonModel) {
    _view->headSkeletonModel->PlayIdleAnimation();
  }
  if (_view->bodySkeletonModel) {
    _view->bodySkeletonModel->PlayIdleAnimation();
  }
}

void RoleLogic::PlayRun() {
  // Only the body runs. The head keeps what it is playing, so walking does not cut an eating
  // animation short.
  if (_view->bodySkeletonModel) {
    _view->bodySkeletonModel->PlayRunAnimation();
  }
}

void RoleLogic::UserRoleSkin(const std::vector<std::string>& skinNames) {
  if (_view->headSkeletonModel) {
    _view->headSkeletonModel->UserSkeletalSkin(skinNames);
  }
}

void RoleLogic::UserRoleWeaponBone(std::string_view boneName) {
  if (!boneName.empty() && _view->headSkeletonModel) {
    _view->headSkeletonModel->SetBone(boneName);
  }
}

void RoleLogic::ShowHitEffect(FightConst::AniResType type, std::string_view effectName) {
  if (effectName.empty()) {
    return;
  }
  EffectManager::Instance().PlayEffect({.AniResType = type,
                                        .Path = std::string(kEffectFolder) + std::string(effectName),
                                        .Position = _view->Position(),
                                        .Parent = Ref<GameObject>(_view->Object())});
}

}  // namespace velmarsk
