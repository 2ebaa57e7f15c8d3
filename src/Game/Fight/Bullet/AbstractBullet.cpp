/*
 * Carries a bullet from the binding of its pooled object through its hits to the object's return.
 * Contacts put characters into the range list and start their clocks; OnUpdate later deals the
 * timed hits, pulls those inside and settles those that left. Immediate, delayed and repeated hits
 * meet in OnBulletAttackTarget, which also counts penetration. An end goes through the projectile,
 * after the out animation if one plays. BulletAttribute and the object must be set before
 * SetOwnerWeapon, which writes the weapon's numbers into the one and layers and size into the
 * other's view logic.
 */
#include "Game/Fight/Bullet/AbstractBullet.h"

#include <algorithm>
#include <cmath>

#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Cast.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/Trail.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/CommonBulletBase.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Projectile/BulletProjectile.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

namespace {

using FightConst::BulletTriggerTypeEnum;

/// The two weapons whose bullets pass through the target they were set off at.
constexpr int kWeaponsIgnoringTriggerTarget[] = {111031, 111021};
constexpr size_t kBounceBufferSize = 30;

float Now() {
  return static_cast<float>(Time::Now());
}

template <class List>
bool Contains(const List& list, const std::shared_ptr<ICharacter>& target) {
  return std::ranges::find(list, target) != list.end();
}

template <class List>
void AddOnce(List& list, const std::shared_ptr<ICharacter>& target) {
  if (!Contains(list, target)) {
    list.push_back(target);
  }
}

template <class List>
void Remove(List& list, const std::shared_ptr<ICharacter>& target) {
  std::erase(list, target);
}

// Gives 1.8 for clocks at 2.5 and 1.8. Without clocks the result is the largest float, the same
// value as kNever, so the time checks in the update stay closed.
template <class Clocks>
float EarliestOf(const Clocks& clocks) {
  float earliest = std::numeric_limits<float>::max();
  for (const auto& [character, time] : clocks) {
    earliest = std::min(earliest, time);
  }
  return earliest;
}

/// Null when the target has no clock.
template <class Clocks>
float* ClockOf(Clocks& clocks, const std::shared_ptr<ICharacter>& target) {
  const auto found = std::ranges::find(clocks, target, &Clocks::value_type::first);
  return found == clocks.end() ? nullptr : &found->second;
}

template <class Clocks>
void StopClock(Clocks& clocks, const std::shared_ptr<ICharacter>& target) {
  if (const auto found = std::ranges::find(clocks, target, &Clocks::value_type::first); found != clocks.end()) {
    clocks.erase(found);
  }
}

void ReleasePull(ICharacter& character) {
  character.PullSpeed = 0;
  character.PullDirection = Vec3(0);
}

}  // namespace

AbstractBullet::~AbstractBullet() = default;

void AbstractBullet::SetGameObject(Ref<GameObject> obj) {
  // Stored first, as both calls below read it.
  GameObj = obj;
  SetLogic();
  SetLineRender();
}

void AbstractBullet::SetLogic() {
  if (!GameObj) {
    return;
  }
  const Ref<CommonBulletBase> view = GameObj->GetOrAddComponent<CommonBulletBase>();
  if (const Ref<CommonBulletLogic> logic = view->UILogic<CommonBulletLogic>()) {
    BulletLogic = logic;
    // Needs the bullet to be held by a shared_ptr already; shared_from_this throws otherwise, so
    // this cannot run from a constructor.
    BulletLogic->SetBullet(shared_from_this());
  }
}

void AbstractBullet::SetLineRender() {
  _lineRenderer = GameObj ? GameObj->GetComponent<LineStrip>() : Ref<LineStrip>();
  if (_lineRenderer) {
    _lineRenderer->points.resize(2);
  }
}

void AbstractBullet::UpdateLineRender() {
  if (!_lineRenderer || !OwnerWeapon || !OwnerWeapon->GetGameObject()) {
    return;
  }
  _lineRenderer->points.resize(2);
  _lineRenderer->points[0] = Vec2(_lineRenderer->Object().Position());
  _lineRenderer->points[1] = Vec2(OwnerWeapon->GetGameObject()->Position());
}

void AbstractBullet::SetOwnerWeapon(std::shared_ptr<AbstractWeapon> weapon,
                                    const std::shared_ptr<BulletProjectile>& projectile) {
  OwnerWeapon = std::move(weapon);
  OwnerProjectile = projectile;
  // Reads the member, because the parameter was moved from above.
  const std::shared_ptr<ICharacter> owner = OwnerWeapon ? OwnerWeapon->GetOwner() : nullptr;
  if (BulletLogic) {
    const bool isRoleSide = owner && owner->Faction() == FightConst::Faction::TeamRole;
    BulletLogic->SetLayerMask(isRoleSide ? "RoleBullet" : "EnemyBullet");
    // The collision layer follows the faction but the sort layer follows the attribute type. A
    // character on the role's team that is not of type Role therefore shoots on "RoleBullet" and
    // is drawn on "Enemy".
    const bool isRoleKind =
        owner && owner->GetCharacterAttr() && owner->GetCharacterAttr()->Type() == FightConst::CharacterType::Role;
    BulletLogic->SetSortLayer(isRoleKind ? "Role" : "Enemy");
  }
  if (OwnerWeapon) {
    InitBulletWithWeapon(*OwnerWeapon);
  }
  UpdateLineRender();
}

void AbstractBullet::InitBulletWithWeapon(const AbstractWeapon& weapon) {
  const std::shared_ptr<WeaponAttribute>& stats = weapon.GetWeaponAttr();
  // Without the bullet's own numbers the weapon's size is not applied either.
  if (!stats || !BulletAttribute) {
    return;
  }
  BulletAttribute->InitMaxPenetrate(stats->PenTimes);
  BulletAttribute->InitLifeTime(stats->BulletLife);
  BulletAttribute->InitMaxBoundTime(stats->MaxBoundTime);
  BulletAttribute->InitPullSpeed(stats->PullSpeed);
  SetBulletBodyScale(stats->BulletSize);
}

void AbstractBullet::SetBulletBodyScale(float rate) {
  if (BulletLogic) {
    BulletLogic->SetBulletBodyScale(rate);
  }
}

// The view logic sits on the bullet's object, so its place is the object's: asked of every shot every frame, it goes
// there straight.
Vec3 AbstractBullet::Position() const {
  return GameObj ? GameObj->Position() : Vec3(0);
}

void AbstractBullet::SetPosition(Vec3 position) {
  if (GameObj) {
    GameObj->SetPosition(position);
  }
}

void AbstractBullet::UpdateAngle(Vec3 direction) {
  if (BulletLogic && !(BulletAttribute && BulletAttribute->BulletId == kUnturnedBulletId)) {
    BulletLogic->UpdateAngle(direction);
  }
}

void AbstractBullet::PlayStartAnimation() {
  if (BulletLogic) {
    BulletLogic->PlayStartAnimation();
  }
}

void AbstractBullet::StartRayShoot(const std::shared_ptr<ICharacter>& fireEndTarget) {
  FireEndTarget = fireEndTarget;
}

void AbstractBullet::RemoveLine(const std::shared_ptr<ICharacter>& fireEndTarget) {
  // Only marks the target as gone; its pull is released at the next update that settles the list.
  ExitDmgRange(fireEndTarget);
}

// True means that the contact is to be ignored. An expired trigger target locks to null, which
// equals no target.
bool AbstractBullet::CheckTriggerEnter(const ICharacter& target) const {
  if (!OwnerWeapon || !OwnerWeapon->GetWeaponAttr()) {
    return false;
  }
  const int weaponId = OwnerWeapon->GetWeaponAttr()->WeaponId;
  if (std::ranges::find(kWeaponsIgnoringTriggerTarget, weaponId) == std::end(kWeaponsIgnoringTriggerTarget)) {
    return false;
  }
  return OwnerWeapon->TriggerTarget.lock().get() == &target;
}

void AbstractBullet::ContactBegin(Collider& collider) {
  // A collider of no character is no target: its contact does nothing at all.
  const std::shared_ptr<ICharacter> target = FightTools::GetCharacterWithCollider(Ref<Collider>(collider));
  if (!target || _isPlayingOut || CheckTriggerEnter(*target)) {
    return;
  }
  // The hit comes before the triggers, and its result is not asked for here, so a hit that uses up
  // the last pass-through still reaches the trigger check.
  EnterDmgRange(target);
  CheckHitTriggerType(target);
  CheckBoundTarget(target);
}

void AbstractBullet::ContactEnd(Collider& collider) {
  // Switched off in its pool, the object ends the contacts of a bullet that has ended: nothing reads its lists again.
  if (!GameObj) {
    return;
  }
  ExitDmgRange(FightTools::GetCharacterWithCollider(Ref<Collider>(collider)));
}

void AbstractBullet::EnterDmgRange(const std::shared_ptr<ICharacter>& target) {
  if (!target || target->BeKilled) {
    return;
  }
  AddOnce(_allTargetInRange, target);
  // Back inside before its leaving was settled: it stays, with its clocks.
  Remove(_toRemoveNext, target);
  Remove(_toRemoveAllInRange, target);
  // Without a delay the hit falls inside the contact itself. With one, entering merely starts a
  // clock, and HandleFirstDamage deals the hit.
  if (!BulletAttribute || BulletAttribute->DmgDelay <= 0) {
    // Most shots end on their first hit, and an ended one neither hits nor counts again: it keeps no clock.
    if (OnBulletAttackTarget(target)) {
      return;
    }
  } else if (!ClockOf(_firstDamageTimes, target)) {
    _firstDamageTimes.emplace_back(target, Now() + BulletAttribute->DmgDelay);
    _firstPossibleAttackTime = EarliestOf(_firstDamageTimes);
  }
  // Both clocks run from the moment of entry. Entering at 10.0 with a delay of 0.5 and an interval
  // of 1 gives the first hit at 10.5 and the first repeat at 11. A clock that still runs is not
  // restarted by a second entry.
  if (!ClockOf(_nextDamageTimes, target) && OwnerWeapon && OwnerWeapon->GetWeaponAttr()) {
    _nextDamageTimes.emplace_back(target, Now() + OwnerWeapon->GetWeaponAttr()->DmgInterval);
    _nextPossibleAttackTime = EarliestOf(_nextDamageTimes);
  }
}

void AbstractBullet::ExitDmgRange(const std::shared_ptr<ICharacter>& target) {
  if (!target) {
    return;
  }
  // Leaving is noted in two lists because two steps settle it: HandleContinueDamage stops the
  // repeat clock, HandleCurTargetsOtherOperate releases the pull. Until then EnterDmgRange can
  // take the note back.
  AddOnce(_toRemoveNext, target);
  AddOnce(_toRemoveAllInRange, target);
  _nextPossibleAttackTime = EarliestOf(_nextDamageTimes);
}

void AbstractBullet::OnUpdate() {
  // Every shot in flight comes here every frame, and most have no one in reach and no line: each step is only taken
  // when it has something to work on.
  if (!_isPlayingOut) {
    if (!_firstDamageTimes.empty()) {
      HandleFirstDamage();
    }
    if (_nextPossibleAttackTime != kNever) {
      HandleContinueDamage();
    }
    if (!_allTargetInRange.empty() || !_toRemoveAllInRange.empty()) {
      HandleCurTargetsOtherOperate();
    }
  }
  // Outside the check above, so the line keeps following the weapon while the out animation plays.
  if (_lineRenderer) {
    UpdateLineRender();
  }
}

void AbstractBullet::HandleFirstDamage() {
  if (!BulletAttribute || BulletAttribute->DmgDelay <= 0 || Now() < _firstPossibleAttackTime) {
    return;
  }
  const float now = Now();
  _toRemoveFirst.clear();
  // Due characters are copied out before any is hit, since stopping a clock erases from the list
  // walked here.
  for (const auto& [character, time] : _firstDamageTimes) {
    if (time <= now) {
      _toRemoveFirst.push_back(character);
    }
  }
  for (const std::shared_ptr<ICharacter>& character : _toRemoveFirst) {
    OnBulletAttackTarget(character);
    // The clock goes with the hit, which makes the delayed hit a single one; later hits come from
    // the repeat clocks.
    StopClock(_firstDamageTimes, character);
  }
  _toRemoveFirst.clear();
}

void AbstractBullet::HandleContinueDamage() {
  if (!OwnerWeapon || !OwnerWeapon->GetWeaponAttr()) {
    return;
  }
  const float interval = OwnerWeapon->GetWeaponAttr()->DmgInterval;
  // An interval of zero or less means no repeated hits. Otherwise the earliest due time spares the
  // walk over the clocks in frames where none can be due.
  if (interval <= 0 || Now() < _nextPossibleAttackTime) {
    return;
  }
  const float now = Now();
  _toUpdateNextTime.clear();
  for (const auto& [character, time] : _nextDamageTimes) {
    if (time <= now) {
      _toUpdateNextTime.push_back(character);
    }
  }
  // Keeps the bullet alive should a hit end it.
  const std::shared_ptr<AbstractBullet> self = shared_from_this();
  for (const std::shared_ptr<ICharacter>& character : _toUpdateNextTime) {
    OnBulletAttackTarget(character);
    // Looked up again after the hit, because the hit runs character code and the list may have
    // changed. The next time counts from this frame: due at 11.0 but handled at 11.02 with an
    // interval of 0.5, it becomes 11.52. A long frame is thus not followed by a burst of hits to
    // catch up.
    if (float* next = ClockOf(_nextDamageTimes, character)) {
      *next = now + interval;
    }
  }
  for (const std::shared_ptr<ICharacter>& character : _toRemoveNext) {
    StopClock(_nextDamageTimes, character);
  }
  _toRemoveNext.clear();
  if (!_toUpdateNextTime.empty()) {
    // Once the last clock is gone this becomes kNever, and OnUpdate stops calling this method
    // until someone enters.
    _nextPossibleAttackTime = EarliestOf(_nextDamageTimes);
  }
  _toUpdateNextTime.clear();
}

bool AbstractBullet::OnBulletAttackTarget(const std::shared_ptr<ICharacter>& target) {
  if (!target || target->BeKilled) {
    return false;
  }
  // Handed to the target, and also keeps the bullet alive until this method returns, even if the
  // hit makes its holder let go.
  const std::shared_ptr<AbstractBullet> self = shared_from_this();
  const bool isShielded = target->GetCharacterAttr() &&
                          target->GetCharacterAttr()->GetBattleSkillBuff(FightConst::BuffStateType::UnBeDamage);
  // A shield holds off the attack and its damage alone: the buff check still runs and the hit
  // still costs a pass-through.
  if (!isShielded) {
    target->UnderWeaponAttack(self);
    target->DealDamage(self);
  }
  target->CheckBuffTrigger(OwnerWeapon ? OwnerWeapon->GetOwner() : nullptr);
  if (!BulletAttribute) {
    return false;
  }
  BulletAttribute->ReducePenetrate(1);
  // The count must fall below zero. With MaxPenetrate 2 and LeftPenetrate starting at 2, hits
  // leave 1, 0 and -1, so the third one ends the bullet, while a maximum of 0 ends it on the
  // first. A negative maximum never ends it here, and a bullet with a positive bounce count is
  // left to CheckBoundTarget.
  if (BulletAttribute->MaxPenetrate >= 0 && BulletAttribute->MaxBoundTime <= 0 && BulletAttribute->LeftPenetrate < 0) {
    if (const std::shared_ptr<BulletProjectile> projectile = OwnerProjectile.lock()) {
      projectile->PreToRecycle();
      return true;
    }
  }
  return false;
}

void AbstractBullet::CheckHitTriggerType(const std::shared_ptr<ICharacter>& target) {
  if (!BulletAttribute || !OwnerWeapon) {
    return;
  }
  const std::shared_ptr<ICharacter> owner = OwnerWeapon->GetOwner();
  if (!owner) {
    return;
  }
  // The triggered weapon goes off where the target stands; the bullet's own place is used when the
  // target has no view.
  const Vec3 at = target->GetGameObject() ? target->GetGameObject()->Position() : Position();
  if (BulletAttribute->TriggerType == BulletTriggerTypeEnum::Hit) {
    owner->TriggerWeapon(BulletAttribute->TriggerWeaponId, at, target, true);
  }
  // Independent of the first trigger, so one contact can set off two weapons. For the second
  // trigger Hit is the one type acted on in this class; the death trigger reads TriggerType alone.
  if (BulletAttribute->TriggerType2 == BulletTriggerTypeEnum::Hit) {
    owner->TriggerWeapon(BulletAttribute->TriggerWeaponId2, at, target, true);
  }
}

void AbstractBullet::CheckBoundTarget(const std::shared_ptr<ICharacter>& target) {
  // Zero means no bounces, a positive number a limited count and a negative one bounces without a
  // count. With two bounces left, two contacts turn the bullet and the third ends it.
  if (!BulletAttribute || BulletAttribute->MaxBoundTime == 0) {
    return;
  }
  if (BulletAttribute->MaxBoundTime > 0) {
    if (BulletAttribute->LeftBoundTime <= 0) {
      if (const std::shared_ptr<BulletProjectile> projectile = OwnerProjectile.lock()) {
        projectile->PreToRecycle();
      }
      return;
    }
    BulletAttribute->ReduceBoundTime(1);
  }
  StartBound(target);
}

void AbstractBullet::StartBound(const std::shared_ptr<ICharacter>& target) {
  if (!OwnerWeapon || !OwnerWeapon->GetWeaponAttr()) {
    return;
  }
  const WeaponAttribute& stats = *OwnerWeapon->GetWeaponAttr();
  const Vec3 position = Position();
  // Emptied first, so that only this search's hits are read.
  _overlapColliders.assign(kBounceBufferSize, Ref<Collider>());
  FightTools::SetOverlapCollidersWithTriggerType(stats.TriggerType, _overlapColliders, position, stats.WeaponRange,
                                                 true);
  _closestTargets.clear();
  _closestTargets =
      FightTools::FireClosestTarget(_overlapColliders, 1, position, OwnerWeapon->GetOwner(), true, target, true);
  if (!_closestTargets.empty()) {
    _boundNextTarget = FightTools::GetCharacterWithCollider(_closestTargets.begin()->Collider);
  }
  // With no target to turn to, the bullet keeps its direction.
  if (!_boundNextTarget || !_boundNextTarget->GetGameObject()) {
    return;
  }
  // Points from the bullet to the target with length 1: a target 3 to the right and 4 up gives
  // (0.6, 0.8).
  const Vec3 direction = Normalized(_boundNextTarget->GetGameObject()->Position() - position);
  if (const std::shared_ptr<BulletProjectile> projectile = OwnerProjectile.lock()) {
    projectile->ChangeBulletDirection(direction);
  }
}

void AbstractBullet::HandleCurTargetsOtherOperate() {
  if (_allTargetInRange.empty() && _toRemoveAllInRange.empty()) {
    return;
  }
  const Vec3 position = Position();
  const int pullSpeed = BulletAttribute ? BulletAttribute->PullSpeed : 0;
  for (const std::shared_ptr<ICharacter>& character : _allTargetInRange) {
    // One that has left but is not yet settled must not be pulled again just before its release.
    if (character->BeKilled || Contains(_toRemoveAllInRange, character)) {
      continue;
    }
    // Written anew on each update, as bullet and character both move. The values are assigned, not
    // added up, so with several pulling bullets the last to update decides.
    character->PullSpeed = pullSpeed;
    const Vec3 from = character->GetGameObject() ? character->GetGameObject()->Position() : position;
    character->PullDirection = Normalized(position - from);
  }
  // Walks the list of those that left while erasing from the other one, so the loop's own list
  // does not change under it; it is emptied afterwards.
  for (const std::shared_ptr<ICharacter>& character : _toRemoveAllInRange) {
    ReleasePull(*character);
    Remove(_allTargetInRange, character);
  }
  _toRemoveAllInRange.clear();
}

void AbstractBullet::PreToRecycle() {
  // While the out animation plays, further calls must not start it again or recycle early.
  if (_isPlayingOut) {
    return;
  }
  // When an animation starts, the end is put off until DeadAniDone. Without view logic or without
  // such an animation the projectile is recycled at once.
  if (BulletLogic && BulletLogic->PlayOutAnimation()) {
    _isPlayingOut = true;
    return;
  }
  RecycleFromProjectile();
}

void AbstractBullet::DeadAniDone() {
  RecycleFromProjectile();
}

void AbstractBullet::RecycleFromProjectile() {
  // The projectile is known weakly; if it is already gone, nothing happens.
  if (const std::shared_ptr<BulletProjectile> projectile = OwnerProjectile.lock()) {
    projectile->Recycle();
  }
}

void AbstractBullet::Recycle() {
  // Taken before the object is given up, since Position() answers with the origin afterwards and
  // the death trigger needs the real place.
  const Vec3 position = Position();
  if (GameObj) {
    // One walk for both, as a bullet goes back to its pool on every hit; stopping and emptying moves nothing.
    GameObj->Walk(Inactive::Include, [](GameObject& object) {
      object.ForEachComponent<Component>([](Component& component) {
        if (auto* particles = RememberedCast<Particles>(&component)) {
          particles->Stop();
          particles->Clear();
        }
        if (auto* trail = RememberedCast<Trail>(&component)) {
          trail->Clear();
        }
      });
      return true;
    });
    // A riding bullet leaves its character first, or the pool would keep it on a character that may go.
    GameObj->SetParent(Ref<GameObject>(), Keep::World);
    PoolManager::Instance().Push(ObjName, GameObj);
    // The pool may hand the object to another bullet: this one no longer reaches it.
    GameObj = Ref<GameObject>();
    BulletLogic = Ref<CommonBulletLogic>();
  }
  // No further update will settle these characters, so without this they would go on being pulled
  // by a bullet that has ended.
  for (const std::shared_ptr<ICharacter>& character : _allTargetInRange) {
    ReleasePull(*character);
  }
  _allTargetInRange.clear();
  _toRemoveAllInRange.clear();
  // Comes last among the effects on characters, with the place saved above and no target. The
  // lists are already empty, so whatever the triggered weapon does meets a bullet that holds no
  // one.
  if (BulletAttribute && BulletAttribute->TriggerType == BulletTriggerTypeEnum::Death && OwnerWeapon) {
    if (const std::shared_ptr<ICharacter> owner = OwnerWeapon->GetOwner()) {
      owner->TriggerWeapon(BulletAttribute->TriggerWeaponId, position, nullptr, true);
    }
  }
  if (_lineRenderer) {
    // The line belongs to the object now in the pool; emptied, it does not show the old beam when
    // the object is used again.
    _lineRenderer->points.clear();
    _lineRenderer = Ref<LineStrip>();
  }
}

void AbstractBullet::CheckReBoundTriggerType() {
  if (!BulletAttribute || BulletAttribute->TriggerType != BulletTriggerTypeEnum::Bounce || !OwnerWeapon) {
    return;
  }
  if (const std::shared_ptr<ICharacter> owner = OwnerWeapon->GetOwner()) {
    owner->TriggerWeapon(BulletAttribute->TriggerWeaponId, Position(), nullptr, true);
  }
}

}  // namespace velmarsk
