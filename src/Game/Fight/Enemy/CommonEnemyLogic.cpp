/*
 * Drives the view of one enemy: its movement, facing, hurt animation, hit effects and health bar.
 * SetEnemy binds the enemy, resets the movement state and puts an agent into the crowd. Each
 * unpaused tick then gives that agent a wanted velocity and copies the agent's position back to
 * the view. The enemy is held weakly, so methods lock it first and cope with its absence. Hit
 * effects are tracked in _activeEffects and go back to their pool when the view is disabled or a
 * tentacle weapon stops.
 */
#include "Game/Fight/Enemy/CommonEnemyLogic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Crowd/CrowdAgent.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {
namespace {

constexpr std::string_view kEffectFolder = "Prefab/Fight/Effect/";
/// How far to one side of the role a stopped enemy has to be before it turns to face it.
constexpr float kFaceRoleDistance = 10;
// Crowd layers: bosses steer only round bosses, the others only round each other.
constexpr int kMinionLayer = 1;
constexpr int kBossLayer = 2;

std::string EffectPath(std::string_view name) {
  std::string path;
  path.reserve(kEffectFolder.size() + name.size());
  path.append(kEffectFolder).append(name);
  return path;
}

/// Whether `path` is EffectPath(name), without making that.
bool IsEffectPath(std::string_view path, std::string_view name) {
  // The equal length matters: it makes the folder and the name meet exactly, so a longer name with
  // the same ending does not match.
  return path.size() == kEffectFolder.size() + name.size() && path.starts_with(kEffectFolder) && path.ends_with(name);
}

bool IsTentacle(const AbstractWeapon* weapon) {
  return weapon && weapon->GetWeaponAttr() &&
         weapon->GetWeaponAttr()->WeaponGroupId == CommonEnemyLogic::TentacleWeaponGroupId;
}

const ICharacterAttr* AttrOf(const std::shared_ptr<IEnemy>& enemy) {
  return enemy ? enemy->GetCharacterAttr().get() : nullptr;
}

bool IsBoss(const std::shared_ptr<IEnemy>& enemy) {
  const ICharacterAttr* attr = AttrOf(enemy);
  return attr && attr->Type() == FightConst::CharacterType::Boss;
}

}  // namespace

CommonEnemyLogic::CommonEnemyLogic() = default;

std::shared_ptr<ICharacter> CommonEnemyLogic::GetCharacter() const {
  return OwnEnemy.lock();
}

Ref<GameObject> CommonEnemyLogic::GetHitPoint() const {
  return Ref<GameObject>(_view->Object());
}

void CommonEnemyLogic::OnBase() {}

void CommonEnemyLogic::OnEnabled() {
  _view->SetOnUpdateAction({this, &PauseLogic::OnUpdate});
  // A pooled view comes back for another enemy: nothing of its last one's contacts holds any more.
  IsInDamageZone = false;
  // Cleared here because a view pooled in the middle of an attack would otherwise come back as
  // still attacking.
  IsPlayingAttackAnimation = false;
  CheckInitSuc();
}

void CommonEnemyLogic::OnStart() {
  PauseLogic::OnStart();
  BodyTransform = _view->Object().Find("Body");
  if (BodyTransform) {
    OriginalScale = BodyTransform->LocalScale();
  }
  // Mirrors the body through a negative x: a scale of (2, 2, 1) becomes (-2, 2, 1).
  FlipTrueScale = Vec3(-OriginalScale.x, OriginalScale.y, OriginalScale.z);
  if (const Ref<CircleCollider> circle = _view->Object().GetComponentInChildren<CircleCollider>()) {
    _damageCollider = circle;
    _colliderRadius = circle->Radius();
  }
  _flipXRoundTime = Random::Cosmetic().Value();
  _isStarted = true;
  // Comes after the body and its scale are read, as the hurt steps are multiples of OriginalScale.
  InitializeHurtSequence();
  CheckInitSuc();
}

void CommonEnemyLogic::OnDisabled() {
  // The effects are children of this view's object, so they are returned before the view itself is
  // reused; left in place, they would show up on the next enemy.
  StopHitEffect(true, nullptr);
  if (const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock()) {
    enemy->SetReadyGameObj(false);
  }
}

void CommonEnemyLogic::SetEnemy(const std::shared_ptr<IEnemy>& enemy) {
  OwnEnemy = enemy;
  // A reused view must not carry on the custom move or the stop of its previous enemy.
  _customSpeed = 0;
  _customDirection = Vec3(0);
  _allowMove = true;
  _isCustomMove = false;
  IsInDamageZone = false;
  CheckInitSuc();
  AddRvoAgent();
}

// The enemy is ready once the view has started and an enemy is bound. These can happen in either
// order, so OnEnabled, OnStart and SetEnemy all call this, and the call that finds both in place
// marks it ready.
void CommonEnemyLogic::CheckInitSuc() {
  const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
  if (!_isStarted || !enemy) {
    return;
  }
  enemy->SetReadyGameObj(true);
  const ICharacterAttr* attr = AttrOf(enemy);
  if (attr && attr->GetMoveType() == FightConst::MoveType::SingleDirect) {
    const float radians = attr->GetMoveAngleDegrees() * std::numbers::pi_v<float> / 180.0f;
    // True stands for facing right, as in the movement code: headings of 45 and 300 degrees give
    // true, 180 gives false.
    SetFlipX(radians > 3 * std::numbers::pi_v<float> / 2 || radians < std::numbers::pi_v<float> / 2);
  }
}

void CommonEnemyLogic::AddRvoAgent() {
  const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
  if (!enemy) {
    return;
  }
  if (_agent) {
    // Takes the previous agent out first, so that one view does not leave two agents in the crowd.
    FightManager::Instance().RemoveAgent(_agent);
  }
  const bool boss = IsBoss(enemy);
  _agent = FightManager::Instance().AddAgent(_view->Position(), _colliderRadius, boss ? kBossLayer : kMinionLayer,
                                             boss ? kMinionLayer : kBossLayer, true);
  const ICharacterAttr* attr = AttrOf(enemy);
  const float speed = attr ? attr->MoveSpeed() : 0.0f;
  Direction = Vec3(0);
  ownVelocity = Vec3(0);
  // A single-direction enemy gets its velocity once, from its angle: 90 degrees at speed 100 gives
  // about (0, 100, 0). The other move types start at rest.
  if (attr && attr->GetMoveType() == FightConst::MoveType::SingleDirect) {
    const float radians = attr->GetMoveAngleDegrees() * std::numbers::pi_v<float> / 180.0f;
    Direction = Vec3(std::cos(radians), std::sin(radians), 0);
    ownVelocity = Direction * speed;
  }
  if (_agent) {
    _agent->SetMaxSpeed(speed);
    _agent->SetPreferredVelocity(Vec2(ownVelocity));
  }
}

void CommonEnemyLogic::RemoveRvoAgent() {
  if (_agent) {
    FightManager::Instance().RemoveAgent(_agent);
  }
  // Movement tests _agent before it steers, so clearing it leaves the view where it stands.
  _agent = nullptr;
}

void CommonEnemyLogic::UpdateRvoMaxSpeed(float speed) {
  if (_agent) {
    // A negative speed is raised to 0 before it reaches the agent.
    _agent->SetMaxSpeed(std::max(speed, 0.0f));
  }
}

void CommonEnemyLogic::OnPauseUpdate() {
  const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
  if (_allowMove && enemy && !enemy->BeKilled) {
    OnMovementUpdate();
  }
}

void CommonEnemyLogic::OnMovementUpdate() {
  // Without a target nothing below runs, not even a custom move or the sorting.
  if (!Target) {
    return;
  }
  const std::shared_ptr<IEnemy> enemy = OwnEnemy.lock();
  if (_agent && enemy) {
    if (IsInDamageZone) {
      // Held at the role's damage area: the agent waits where the view stands.
      _agent->SetPreferredVelocity(Vec2(0));
      _agent->SetPosition(Vec2(_view->Position()));
    } else {
      const Vec3 steer = _isCustomMove ? _customDirection * _customSpeed : ownVelocity;
      combinedVelocity = steer;
      // A pull is added to the steering and does not replace it, so the enemy can still work
      // against it. It acts on custom moves as well.
      if (enemy->PullSpeed > 0) {
        combinedVelocity += enemy->PullDirection * static_cast<float>(enemy->PullSpeed);
      }
      CheckStartSetFlipX(combinedVelocity.x > 0);
      _agent->SetPreferredVelocity(Vec2(combinedVelocity));
      // The crowd decides where the enemy goes; the view follows the agent in x and y and keeps
      // its own z.
      const Vec3 position = _view->Position();
      _view->SetPosition(Vec3(_agent->Position(), position.z));
    }
  }
  const float height = _view->Position().y;
  // The order is renewed only after a large enough change in height, not on every small step. It
  // falls as y rises: a height of 3 gives -300 and a height of -3 gives 300.
  if (std::abs(height - _curSortingY) >= SortingThresholdConst) {
    _curSortingY = height;
    SetSortOrder(RoundToInt(-100 * height));
  }
}

void CommonEnemyLogic::SetSortOrder(int /*order*/) {}

// A boss turns at once. Other enemies turn only when the time summed over these calls passes a
// random wait, which is drawn anew after each turn, so a crowd does not flip in unison and a
// jittering enemy does not flicker.
void CommonEnemyLogic::CheckStartSetFlipX(bool isFlip) {
  if (IsBoss(OwnEnemy.lock())) {
    SetFlipX(isFlip);
    return;
  }
  _delayFlipXTime += Time::Delta();
  if (_delayFlipXTime > _flipXRoundTime) {
    SetFlipX(isFlip);
    _delayFlipXTime = 0;
    _flipXRoundTime = Random::Cosmetic().Value();
  }
}

void CommonEnemyLogic::CheckFlipWithPosition() {
  if (!Target) {
    return;
  }
  const float x = _view->Position().x;
  const float roleX = Target->Position().x;
  // Within 10 units to either side the enemy keeps its facing. At x = 0 a role at x = 8 changes
  // nothing, while one at x = 15 asks for a turn to the right.
  if (std::abs(x - roleX) > kFaceRoleDistance) {
    CheckStartSetFlipX(x < roleX);
  }
}

void CommonEnemyLogic::StartMove(bool start) {
  _allowMove = start;
  if (!start) {
    // OnMovementUpdate no longer runs once _allowMove is false, so the agent has to be halted
    // here; otherwise it would keep its last wanted velocity and drift away from the view.
    if (_agent) {
      _agent->SetMaxSpeed(0);
      _agent->SetPreferredVelocity(Vec2(0));
    }
    CheckFlipWithPosition();
  }
}

// Replaces the normal steering until it is called again with a speed of 0 or less, which brings
// back the speed from the attributes.
void CommonEnemyLogic::ChangeCustomMoveType(Vec3 direction, float speed) {
  if (speed <= 0) {
    _isCustomMove = false;
    _customDirection = Vec3(0);
    _customSpeed = 0;
    const ICharacterAttr* attr = AttrOf(OwnEnemy.lock());
    UpdateRvoMaxSpeed(attr ? attr->MoveSpeed() : 0.0f);
    return;
  }
  UpdateRvoMaxSpeed(speed);
  const float length = glm::length(direction);
  // The direction is brought to length 1, so that speed alone sets the pace: (3, 4, 0) becomes
  // (0.6, 0.8, 0). One that is almost zero becomes zero, which avoids dividing by a tiny length.
  _customDirection = length <= 1e-5f ? Vec3(0) : direction / length;
  _customSpeed = speed;
  CheckStartSetFlipX(_customDirection.x > 0);
  _isCustomMove = true;
}

void CommonEnemyLogic::SetForcePosition(bool start, Vec3 position) {
  _isCustomMove = start;
  // With start set, the custom move has no direction, so the enemy holds this position unless a
  // pull moves it. Without start, normal steering takes over again.
  _customDirection = Vec3(0);
  _view->SetPosition(position);
  if (_agent) {
    // The agent has to move too, as the next update would copy its old position back to the view.
    _agent->SetPosition(Vec2(position));
  }
}

void CommonEnemyLogic::InitializeHurtSequence() {
  const Vec3 o = OriginalScale;
  _hurtMidScaleStep1 = Vec3(o.x * XScaleMultiplierStep1(), o.y * YScaleMultiplierStep1(), o.z);
  _hurtMidScaleStep2 = Vec3(o.x * XScaleMultiplierStep2(), o.y * YScaleMultiplierStep2(), o.z);
  _hurtMidScaleStep3 = Vec3(o.x * XScaleMultiplierStep3(), o.y * YScaleMultiplierStep3(), o.z);
  if (!BodyTransform) {
    return;
  }
  const float seconds = ScaleDuration();
  // Built once and left paused, so a hit only has to restart it. It runs through three scales and
  // ends at the original one, four steps of ScaleDuration in all.
  _hurtSequence = Tween::Sequence(this)
                      .Append(Tween::Scale(BodyTransform, _hurtMidScaleStep1, seconds))
                      .Append(Tween::Scale(BodyTransform, _hurtMidScaleStep2, seconds))
                      .Append(Tween::Scale(BodyTransform, _hurtMidScaleStep3, seconds))
                      .Append(Tween::Scale(BodyTransform, o, seconds))
                      .KeepForReuse()
                      .Pause();
}

void CommonEnemyLogic::HurtAnimationTween() {
  if (!BodyTransform || !_hurtSequence.IsAlive()) {
    return;
  }
  // A hit during the animation lets it finish; restarting on each hit would hold the body at its
  // first scale under rapid fire.
  if (_hurtSequence.IsPlaying()) {
    return;
  }
  BodyTransform->SetLocalScale(HurtInitialScale());
  _hurtSequence.Restart();
}

Vec3 CommonEnemyLogic::GetHitEffectScale(std::string_view effectName) const {
  const ICharacterAttr* attr = AttrOf(OwnEnemy.lock());
  if (!attr) {
    // The middle size also serves when the enemy or its attributes are gone, so a late hit still
    // gets a usable scale.
    return FightConst::FightCodeConfig::HitEffectScaleMiddle;
  }
  switch (attr->Type()) {
    case FightConst::CharacterType::Minion:
      return FightConst::FightCodeConfig::HitEffectScaleSmall1;
    case FightConst::CharacterType::Boss:
      return effectName == "Bullet_2310Hit_Animation" ? FightConst::FightCodeConfig::HitEffectScaleMiddle
                                                      : FightConst::FightCodeConfig::HitEffectScaleBig;
    default:
      return FightConst::FightCodeConfig::HitEffectScaleMiddle;
  }
}

bool CommonEnemyLogic::IsOwnEffect(const Ref<GameObject>& effect, const Ref<GameObject>& hitPoint) {
  // An effect that ran its length went back to its pool, switched off, and may since play on another enemy. Its own
  // switch tells, not the hierarchy's: while this view is being pooled every child reads inactive.
  return effect && effect->IsActiveSelf() && effect->Parent() == hitPoint;
}

void CommonEnemyLogic::ForgetFinishedEffects(const Ref<GameObject>& hitPoint) {
  // Every hit comes here, and an enemy in the line of fire shows a score of effects: with the hit point there, the
  // test is two reads and a comparison of pointers.
  if (const GameObject* hit = hitPoint.Get()) {
    const auto isFinished = [hit](const Ref<GameObject>& effect) {
      const GameObject* object = effect.Get();
      return !object || !object->IsActiveSelf() || object->Parent().Get() != hit;
    };
    for (PlayingEffects& playing : _activeEffects) {
      std::erase_if(playing.effects, isFinished);
    }
  } else {
    for (PlayingEffects& playing : _activeEffects) {
      std::erase_if(playing.effects, [&](const Ref<GameObject>& effect) { return !IsOwnEffect(effect, hitPoint); });
    }
  }
  // Empty entries have to go, since PlayingOf takes the presence of an entry to mean that the
  // effect is playing.
  std::erase_if(_activeEffects, [](const PlayingEffects& playing) { return playing.effects.empty(); });
}

// The result points into _activeEffects, so it holds only until an entry is added or removed.
CommonEnemyLogic::PlayingEffects* CommonEnemyLogic::PlayingOf(std::string_view name) {
  const auto found = std::ranges::find_if(
      _activeEffects, [name](const PlayingEffects& playing) { return IsEffectPath(playing.path, name); });
  return found == _activeEffects.end() ? nullptr : &*found;
}

void CommonEnemyLogic::ShowHitEffect(const AbstractBullet& bullet) {
  // Held, as the name is read again once the effect plays.
  const std::shared_ptr<const BulletAttr> attr = bullet.BulletAttribute;
  if (!attr || attr->AnimationHitEffect.empty()) {
    return;
  }
  const std::string_view name = attr->AnimationHitEffect;
  const Ref<GameObject> hitPoint = GetHitPoint();
  ForgetFinishedEffects(hitPoint);
  const bool isTentacle = IsTentacle(bullet.OwnerWeapon.get());
  // A tentacle shows one effect of a name at a time: while it plays, further hits add none.
  // Finished effects were forgotten just above, so an old one does not block a new one.
  if (isTentacle && PlayingOf(name)) {
    return;
  }
  EffectOptions options{.AniResType = attr->HitAssetType,
                        .Path = EffectPath(name),
                        .Position = hitPoint ? hitPoint->Position() : _view->Position(),
                        .Parent = hitPoint,
                        .MaxDuration = isTentacle ? -1 : 0,
                        .Scale = GetHitEffectScale(name)};
  // The path goes on to the effect's timer: the list of this enemy makes its own when it needs one.
  if (const Ref<GameObject> effect = EffectManager::Instance().PlayEffect(std::move(options))) {
    // Looked up after the effect has started, because a pointer taken earlier would not survive a
    // change to the list in between.
    if (PlayingEffects* playing = PlayingOf(name)) {
      playing->effects.push_back(effect);
    } else {
      _activeEffects.push_back({EffectPath(name), {effect}});
    }
  }
}

void CommonEnemyLogic::ReturnEffects(const PlayingEffects& playing, const Ref<GameObject>& hitPoint) {
  for (const Ref<GameObject>& effect : playing.effects) {
    // An effect that has already gone back must not be pooled a second time, nor taken from the
    // enemy it now plays on.
    if (!IsOwnEffect(effect, hitPoint)) {
      continue;
    }
    EffectManager::ResetParticle(effect);
    EffectManager::ResetAnimation(effect);
    // Pooled under the same path it was played with, after both resets, so that its next use does
    // not begin in the middle of the old one.
    PoolManager::Instance().Push(playing.path, effect);
  }
}

void CommonEnemyLogic::StopHitEffect(bool stopAll, const std::shared_ptr<AbstractWeapon>& weapon) {
  const Ref<GameObject> hitPoint = GetHitPoint();
  if (stopAll) {
    // Taken out first: pooling an effect may set off hooks that play or stop effects here.
    const std::vector<PlayingEffects> stopped = std::exchange(_activeEffects, {});
    for (const PlayingEffects& playing : stopped) {
      ReturnEffects(playing, hitPoint);
    }
    return;
  }
  // Effects of other weapons are left to end by themselves. Passing this test also means that the
  // weapon and its attributes exist, which the lookup below relies on.
  if (!IsTentacle(weapon.get())) {
    return;
  }
  if (PlayingEffects* playing = PlayingOf(weapon->GetWeaponAttr()->BulletHitEffect)) {
    // The entry is moved out and erased before its effects are pooled, for the same reason as
    // above: the list must already be in order if pooling leads back here.
    const PlayingEffects stopped = std::move(*playing);
    std::erase_if(_activeEffects, [&](const PlayingEffects& entry) { return &entry == playing; });
    ReturnEffects(stopped, hitPoint);
  }
}

void CommonEnemyLogic::ShowHpBar(bool shown) {
  // Inactive objects are included, as a hidden bar could otherwise not be found to show it again.
  if (const Ref<HpBarEnemyBase> bar = _view->Object().GetComponentInChildren<HpBarEnemyBase>(Inactive::Include)) {
    bar->Object().SetActive(shown);
  }
}

ActionOf<int, int> CommonEnemyLogic::GetHpBarAction() {
  const Ref<HpBarEnemyBase> bar = _view->Object().GetComponentInChildren<HpBarEnemyBase>(Inactive::Include);
  if (!bar) {
    // An enemy without a bar gets an empty action.
    return {};
  }
  return {this, [bar](int hp, int maxHp) {
            if (bar) {
              // The bar and its logic are tested at each call, since the action can be called long
              // after it was made.
              if (const Ref<HpBarEnemyLogic> logic = bar->UILogic<HpBarEnemyLogic>()) {
                logic->UpdateHealthBar(hp, maxHp);
              }
            }
          }};
}

}  // namespace velmarsk
