/*
 * Runs a weapon's fire cycle from start to projectile. StartFire arms the cycle and OnUpdate
 * advances it: UpdateFireTimes decides when a shot is due, FireOnceCheck picks its target from
 * AllowAttackTargets, and FireOnceTime works out an aim point and a fan of angles and hands them
 * to the kind's FireCreateOnce. _shotsFired links these steps, as the progress of a series and as
 * the index into the target list. _targetShootCounts outlives the cycle, because the node's search
 * reads its sum to see how many targets it still wants.
 */
#include "Game/Fight/Weapon/AbstractWeapon.h"

#include <algorithm>
#include <cmath>

#include "Core/Event/EventCenter.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Game/Fight/Projectile/BulletProjectile.h"
#include "Game/Fight/Projectile/MonsterProjectile.h"
#include "Game/Fight/Projectile/SelfProjectile.h"
#include "Game/Fight/Weapon/BaseWeaponLogic.h"
#include "Game/Fight/Weapon/CommonWeaponBase.h"

namespace velmarsk {
namespace {

using namespace FightConst;

/// Squared length below which an aim point counts as not given.
constexpr float kZeroSquared = 9.9999994e-11f;
/// How far a shot without a target flies off.
constexpr float kRandomPointDistance = 100;
/// These two weapons also fire at a random point when their targets are gone.
constexpr int kRandomWhenEmpty[] = {111031, 111021};

// A character without a node counts as gone too, since FireOnceTime reads the node's position to
// aim.
bool IsGone(const std::shared_ptr<ICharacter>& character) {
  return !character || character->BeKilled || !character->GetGameObject();
}

}  // namespace

AbstractWeapon::AbstractWeapon() = default;
AbstractWeapon::~AbstractWeapon() = default;

void AbstractWeapon::OutSideAttack(const std::shared_ptr<ICharacter>& target) {
  RemoveFromCurTargets(target);
}

// The weapon must already be held by a shared_ptr, because shared_from_this is called here. Its
// attributes have to be set first: SetOwnWeapon reads them to decide whether this weapon listens
// for touches. A null node just unbinds.
void AbstractWeapon::SetGameObject(Ref<GameObject> node) {
  _gameObj = node;
  _basicWeaponLogic = {};
  if (!_gameObj) {
    return;
  }
  const Ref<CommonWeaponBase> view = _gameObj->GetOrAddComponent<CommonWeaponBase>();
  if (const Ref<BaseWeaponLogic> logic = view ? view->UILogic<BaseWeaponLogic>() : Ref<BaseWeaponLogic>{}) {
    _basicWeaponLogic = logic;
    logic->SetOwnWeapon(shared_from_this());
  }
}

void AbstractWeapon::StartFire() {
  // Cleared even when a cycle already runs. The weapon's life and its cooldown both wait until
  // this flag is down.
  IsFirstFire = false;
  InitOnceFire();
}

void AbstractWeapon::InitOnceFire() {
  // While a zero-cooldown weapon still wants targets, the search asks for a start every frame.
  // Without this check the timer would drop to 0 each time and a series would never reach its
  // interval.
  if (_isStartFire) {
    return;
  }
  _isStartFire = true;
  _timeSinceLastShot = 0;
  _shotsFired = 0;
}

// Firing comes first, so that a shot due in the weapon's last frame still goes out before Recycle
// ends the cycle.
void AbstractWeapon::OnUpdate() {
  UpdateFireTimes();
  UpdateWeaponLifeTime();
}

void AbstractWeapon::UpdateFireTimes() {
  if (!_isStartFire || !_weaponAttribute) {
    return;
  }
  const WeaponAttribute& attr = *_weaponAttribute;
  _timeSinceLastShot += Time::Delta();
  // A single shot ignores ShootInterval and goes out on the first update after the start.
  if (attr.ShotTimes == 1) {
    FireOnceCheck();
    _isStartFire = false;
    return;
  }
  // A series waits one interval before its first shot too. With ShotTimes 3 and ShootInterval 0.2,
  // shots fall due at about 0.2, 0.4 and 0.6 seconds and the cycle closes at about 0.8. Until then
  // InitOnceFire ignores new starts.
  if (_timeSinceLastShot < attr.ShootInterval) {
    return;
  }
  const bool dedup = attr.TargetNumberType == TargetNumberTypeEnum::MultipleDeduplication;
  // A deduplicating weapon also stops at the end of its list: with ShotTimes 5 and two targets it
  // ends after two shots.
  if (_shotsFired < attr.ShotTimes && (!dedup || _shotsFired < static_cast<int>(AllowAttackTargets.size()))) {
    ResetForNextShot();
    return;
  }
  _isStartFire = false;
}

void AbstractWeapon::ResetForNextShot() {
  // FireOnceCheck uses _shotsFired as the index of this shot, so the count goes up afterwards.
  // Subtracting the interval instead of zeroing the timer keeps the rhythm: 0.25 seconds against
  // an interval of 0.2 carries 0.05 over.
  FireOnceCheck();
  _timeSinceLastShot -= _weaponAttribute->ShootInterval;
  _shotsFired += 1;
}

void AbstractWeapon::UpdateWeaponLifeTime() {
  // Life starts to run at the first StartFire, and a WeaponLife of zero or less does not expire.
  if (IsFirstFire || !_weaponAttribute || _weaponAttribute->WeaponLife <= 0) {
    return;
  }
  _calWeaponLifeTime += Time::Delta();
  if (_calWeaponLifeTime < _weaponAttribute->WeaponLife) {
    return;
  }
  // An expired weapon leaves its owner and the weapon system, so that no later removal recycles it a second time.
  const std::shared_ptr<AbstractWeapon> self = shared_from_this();
  // This sets IsFirstFire again, which also stops the life timer. `self` keeps the object alive in
  // case the removal below drops the last other shared_ptr.
  Recycle();
  if (const std::shared_ptr<ICharacter> owner = GetOwner()) {
    owner->RemoveExpiredWeapon(self);
  } else {
    FightManager::Instance().RemoveWeaponToSystem(self);
  }
}

void AbstractWeapon::AddAllowTargetToList(const std::shared_ptr<ICharacter>& target) {
  if (!target) {
    return;
  }
  // An expired entry locks to null and so cannot match the target, which is not null here.
  const bool held = std::ranges::any_of(AllowAttackTargets, [&](const auto& weak) { return weak.lock() == target; });
  if (!held) {
    AllowAttackTargets.push_back(target);
  }
}

void AbstractWeapon::ShuffleAllowAttackTargets() {
  // Settles the places from the back, drawing each from those still open. Range must leave out its
  // upper bound: in the first round i equals the size, and an index of i would lie past the end.
  for (int i = static_cast<int>(AllowAttackTargets.size()); i >= 2; --i) {
    const int j = Random::Shared().Range(0, i);
    std::swap(AllowAttackTargets[i - 1], AllowAttackTargets[j]);
  }
}

void AbstractWeapon::RemoveFromCurTargets(const std::shared_ptr<ICharacter>& target) {
  std::erase_if(AllowAttackTargets, [&](const auto& weak) { return weak.lock() == target; });
  // Forgetting the shots at this target gives the search room again. With 3 wanted and counts of 2
  // and 1, dropping the first target leaves 1, so two more are wanted.
  _targetShootCounts.erase(target);
}

// Shots without a target are not in the sum, since FireOnceTime counts by target.
int AbstractWeapon::CurTotalAttackCount() const {
  int total = 0;
  for (const auto& [target, count] : _targetShootCounts) {
    total += count;
  }
  return total;
}

// Compares x alone. The limit itself is in reach: with WeaponRange 5, a weapon at x 2 reaches a
// target at x 7. Another trigger type, or a missing node on either side, also counts as in reach.
bool AbstractWeapon::IsOutDistance(const ICharacter& target) const {
  if (!_weaponAttribute || _weaponAttribute->TriggerType != WeaponTriggerTypeEnum::AttackRange) {
    return false;
  }
  const Ref<GameObject>& obj = target.GetGameObject();
  if (!_gameObj || !obj) {
    return false;
  }
  return std::abs(_gameObj->Position().x - obj->Position().x) > _weaponAttribute->WeaponRange;
}

// Can change AllowAttackTargets through OutSideAttack, so it must not be called while looping over
// that list. IsOutDistance is the test without the side effect.
bool AbstractWeapon::CheckDistance(const std::shared_ptr<ICharacter>& target) {
  if (!target) {
    return false;
  }
  const bool out = IsOutDistance(*target);
  if (out) {
    OutSideAttack(target);
  }
  return out;
}

void AbstractWeapon::CheckBuffTrigger(const std::shared_ptr<ICharacter>& target) {
  if (!_eventTriggers || !target) {
    return;
  }
  const std::shared_ptr<ICharacter> owner = GetOwner();
  const Vec3 position = target->GetGameObject() ? target->GetGameObject()->Position() : Vec3(0);
  // Taken by reference, because the list is shared and a change made to a copy would be lost to
  // the other weapons.
  for (EventTrigger& trigger : *_eventTriggers) {
    if (trigger.IsCanTrigger()) {
      trigger.TriggerOperate(owner, position, target);
    }
  }
}

void AbstractWeapon::UpdateWeaponByAttribute(const SkillAttributeData& data) {
  if (!_weaponAttribute) {
    return;
  }
  _weaponAttribute->UpdateWeaponByAttributeData(data);
  // A negative cooldown starts the weapon once, so no later shot would show the new size and the
  // projectiles already out have to take it. They are looked up by WeaponId, not by this object.
  if (_weaponAttribute->WeaponCd < 0 && _weaponAttribute->BulletLife <= 0) {
    for (const auto& projectile : FightManager::Instance().GetNoDieAbstractProjectiles(_weaponAttribute->WeaponId)) {
      if (projectile) {
        projectile->SetProjectScale(_weaponAttribute->BulletSize);
      }
    }
  }
}

// Sums first, so that each code is applied once: 10 from the owner and 5 from the group arrive as
// a single 15. A null group leaves numbers and triggers as they were. The trigger pointer shares
// ownership of the whole group, which therefore lives at least as long as the weapon holds the
// list.
void AbstractWeapon::UpdateAttrByWeaponGroupData(const std::shared_ptr<WeaponGroupAttrData>& group) {
  if (!group) {
    return;
  }
  std::vector<SkillAttributeData> merged;
  const auto add = [&merged](const SkillAttributeData& data) {
    const auto found = std::ranges::find(merged, data.AttrCode, &SkillAttributeData::AttrCode);
    if (found == merged.end()) {
      merged.emplace_back(data.AttrCode, data.AttrValue);
    } else {
      found->AttrValue += data.AttrValue;
    }
  };
  if (const std::shared_ptr<ICharacter> owner = GetOwner(); owner && owner->Attribute) {
    for (const auto& [code, data] : owner->AttributeDataMap()) {
      if (data.IsWeaponAttr) {
        add(data);
      }
    }
  }
  for (const SkillAttributeData& data : group->SkillAttributeDataList) {
    add(data);
  }
  for (const SkillAttributeData& data : merged) {
    UpdateWeaponByAttribute(data);
  }
  // Every weapon of the group shares the group's triggers, so the flag does not decide who takes them: a weapon that
  // joins after the first one took a change still gets the list, and counts stay the group's.
  _eventTriggers = std::shared_ptr<std::vector<EventTrigger>>(group, &group->EventTriggerList);
  group->IsChangedEventList = false;
}

// Fills the target list but starts no cycle, which is left to the caller. After Recycle there is
// no logic and the call does nothing.
void AbstractWeapon::UpdateCustomTriggerSearchTarget() {
  if (_basicWeaponLogic) {
    _basicWeaponLogic->SearchTargetOperate(false);
  }
}

void AbstractWeapon::Recycle() {
  IsFirstFire = true;
  _isStartFire = false;
  // The node goes back once: the pool may hand it to another weapon at once, so this one forgets it.
  if (_gameObj) {
    PoolManager::Instance().Push(ObjName, _gameObj);
  }
  _gameObj = {};
  _basicWeaponLogic = {};
  // Loops over a copy, so that a target leaving the list during CleanDmgWeapons cannot upset the
  // iteration.
  const std::vector<std::weak_ptr<ICharacter>> targets = AllowAttackTargets;
  for (const auto& weak : targets) {
    if (const std::shared_ptr<ICharacter> target = weak.lock()) {
      target->CleanDmgWeapons(shared_from_this());
    }
  }
  AllowAttackTargets.clear();
  _calWeaponLifeTime = 0;
}

// Lasts until the next UpdateAttrByWeaponGroupData with a group, which puts the group's list back.
void AbstractWeapon::SetWeaponByEventTrigger(std::shared_ptr<std::vector<EventTrigger>> triggers) {
  _eventTriggers = std::move(triggers);
}

// Needs the attributes set, as the unit type is read without a check.
std::shared_ptr<AbstractProjectile> AbstractWeapon::CreateProjectile() {
  std::shared_ptr<AbstractProjectile> projectile;
  switch (_weaponAttribute->UnitType) {
    case UnitTypeEnum::Bullet:
      projectile = std::make_shared<BulletProjectile>(shared_from_this());
      break;
    case UnitTypeEnum::Monster:
      projectile = std::make_shared<MonsterProjectile>(shared_from_this());
      break;
    case UnitTypeEnum::Self:
      projectile = std::make_shared<SelfProjectile>(shared_from_this());
      break;
  }
  FightManager::Instance().AddProjectileToSystem(projectile);
  return projectile;
}

void AbstractWeapon::FireOnceCheck() {
  const WeaponAttribute& attr = *_weaponAttribute;
  const auto dropKilled = [this] {
    std::erase_if(AllowAttackTargets, [](const auto& weak) {
      const std::shared_ptr<ICharacter> target = weak.lock();
      return !target || target->BeKilled;
    });
  };
  switch (attr.TargetNumberType) {
    case TargetNumberTypeEnum::MultipleDeduplication: {
      dropKilled();
      const int left = static_cast<int>(AllowAttackTargets.size());
      if (left == 0 || _shotsFired >= left) {
        return;
      }
      const std::shared_ptr<ICharacter> target =
          attr.ShotTimes == 1 ? AllowAttackTargets.front().lock() : GetNextTargetUnCircle();
      // A target passed over here still uses up its turn: ResetForNextShot raises _shotsFired
      // whether or not a projectile was made.
      if (!target || target->IsSameDamageWeapon(shared_from_this())) {
        return;
      }
      FireOnceTime(target, Vec3(0), 0);
      return;
    }
    case TargetNumberTypeEnum::NoTarget:
      FireOnceTime(nullptr, Vec3(0), 0);
      return;
    // With ShotNumber 3 and four targets, the first three get one straight projectile each. With
    // two targets the whole fan of three goes to the first, and with none it flies to a random
    // point.
    case TargetNumberTypeEnum::EveryBulletEnemy: {
      dropKilled();
      const int left = static_cast<int>(AllowAttackTargets.size());
      if (left >= attr.ShotNumber && attr.ShotNumber > 0) {
        // Copied: a shot can change the list through the targets it hits.
        const std::vector<std::weak_ptr<ICharacter>> targets(AllowAttackTargets.begin(),
                                                             AllowAttackTargets.begin() + attr.ShotNumber);
        for (const auto& weak : targets) {
          FireOnceTime(weak.lock(), Vec3(0), 1);
        }
      } else if (left > 0) {
        FireOnceTime(AllowAttackTargets.front().lock(), Vec3(0), 0);
      } else {
        FireOnceTime(nullptr, Vec3(0), 0);
      }
      return;
    }
    // A series goes round the list: three shots at two targets hit the first, the second and the
    // first again. With no target left, weapons outside kRandomWhenEmpty hold their fire.
    default: {
      dropKilled();
      if (!AllowAttackTargets.empty()) {
        const std::shared_ptr<ICharacter> target =
            attr.ShotTimes == 1 ? AllowAttackTargets.front().lock() : GetNextTargetCircle();
        FireOnceTime(target, Vec3(0), 0);
      } else if (std::ranges::find(kRandomWhenEmpty, attr.WeaponId) != std::end(kRandomWhenEmpty)) {
        FireOnceTime(nullptr, Vec3(0), 0);
      }
      return;
    }
  }
}

// A `shotNumber` of 0 stands for the attribute's ShotNumber. A `customPosition` at the origin
// means none was given, so the origin itself cannot be aimed at this way.
void AbstractWeapon::FireOnceTime(const std::shared_ptr<ICharacter>& target, Vec3 customPosition, int shotNumber) {
  const WeaponAttribute& attr = *_weaponAttribute;
  SetProjectileAngle(shotNumber == 0 ? attr.ShotNumber : shotNumber);
  Vec3 aim = customPosition;
  if (target) {
    // FireOnceCheck drops killed targets but does not look at their nodes, so the test is repeated
    // here. Returning now leaves the shot uncounted and unannounced.
    if (IsGone(target)) {
      return;
    }
    _targetShootCounts[target] += 1;
    aim = target->GetGameObject()->Position();
  } else if (glm::dot(customPosition, customPosition) < kZeroSquared) {
    const Vec3 from = _gameObj ? _gameObj->Position() : Vec3(0);
    aim = FightTools::GetRotatedPoint(from, Vec3(0), static_cast<float>(Random::Shared().Range(0, 360)),
                                      kRandomPointDistance);
  }
  // Copied: a kind's creation may fill the list again for the next shot.
  const std::vector<float> angles = _splitAngles;
  for (const float angle : angles) {
    FireCreateOnce(aim, angle, target);
  }
  // Still 0 during the first shot of a series, because the count is raised after FireOnceCheck,
  // and 0 throughout for a single shot.
  if (_shotsFired == 0) {
    EventCenter::Instance().Emit<WeaponAttribute>(EventId::FireFirstTime, attr);
    if (attr.IsMainWeapon()) {
      if (const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole()) {
        role->AttackSuc(nullptr, 1);
      }
    }
  }
}

void AbstractWeapon::SetProjectileAngle(int count) {
  _splitAngles.clear();
  // One straight angle, also for a count of 0. This keeps the division by `steps` below away from
  // zero.
  if (count < 2) {
    _splitAngles.push_back(0);
    return;
  }
  const WeaponAttribute& attr = *_weaponAttribute;
  const float steps = static_cast<float>(count - 1);
  // The interval holds until the fan would reach ShotMaxAngel, which is then divided evenly. Five
  // projectiles at interval 10 span 40: under a maximum of 60 the step stays 10, under a maximum
  // of 30 it becomes 7.5.
  const float step =
      attr.ShotAngelInterval * steps < attr.ShotMaxAngel ? attr.ShotAngelInterval : attr.ShotMaxAngel / steps;
  // One angle is 0, so one projectile heads straight for the aim point. With step 10, five give
  // -20 to 20, while four give -20, -10, 0 and 10, leaning to the negative side.
  for (int k = -(count / 2), i = 0; i < count; ++k, ++i) {
    _splitAngles.push_back(step * static_cast<float>(k));
  }
}

// Past the end of the list the result is null, which FireOnceCheck takes as no shot.
std::shared_ptr<ICharacter> AbstractWeapon::GetNextTargetUnCircle() const {
  const auto index = static_cast<size_t>(_shotsFired);
  return index < AllowAttackTargets.size() ? AllowAttackTargets[index].lock() : nullptr;
}

std::shared_ptr<ICharacter> AbstractWeapon::GetNextTargetCircle() const {
  if (AllowAttackTargets.empty()) {
    return nullptr;
  }
  return AllowAttackTargets[static_cast<size_t>(_shotsFired) % AllowAttackTargets.size()].lock();
}

}  // namespace velmarsk
