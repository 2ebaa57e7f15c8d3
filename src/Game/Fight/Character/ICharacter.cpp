/*
 * Holds the state and rules shared by the battle's actors: life and death, buffs, and the weapons
 * that are hitting them. ExecuteKill runs KilledBefore, CleanAllDmgWeapons and KilledDone in that
 * order, and the base KilledDone returns the object to the pool. AddBattleBuff creates or
 * refreshes a buff; ApplyBattleBuff adds its value and records the amount, SyncBuffContribution
 * corrects both when the buff changes, and RemoveSkillDataByBuff takes the recorded amount back.
 * Weapons that hit the actor are listed weakly in _curDmgWeapons until they move off, expire or
 * are cleaned out.
 */
#include "Game/Fight/Character/ICharacter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/View/BaseSkeleton.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {

// Each actor gets its own generator, seeded from the shared one. The range starts at 0, so the
// cast to unsigned keeps the value.
ICharacter::ICharacter() : RandomSys(static_cast<uint64_t>(Random::Shared().Range(0, INT_MAX))) {}

ICharacter::~ICharacter() = default;

// Linking an object also brings the actor back to life, undoing the BeKilled that Recycle and
// Release set.
void ICharacter::SetGameObject(Ref<GameObject> obj) {
  GameObj = obj;
  BeKilled = false;
}

Ref<GameObject> ICharacter::GetHitPoint() const {
  return GameObj;
}

// BeKilled is set before the weapons go, so code they call while recycling already sees a dead
// actor.
void ICharacter::KilledBefore() {
  BeKilled = true;
  RemoveSelfWeapon();
}

void ICharacter::KilledDone(bool /*isActiveKill*/) {
  Recycle();
}

// Destroys the object for good, where Recycle hands it to the pool under ObjName for reuse.
void ICharacter::Release() {
  if (GameObj) {
    GameObj->Destroy();
  }
  BeKilled = true;
}

void ICharacter::Recycle() {
  if (GameObj) {
    PoolManager::Instance().Push(ObjName, GameObj);
  }
  BeKilled = true;
}

void ICharacter::OnUpdate() {
  CheckWeaponDistance();
}

// Only lists the bullet's weapon as one that is hitting this actor; no damage is dealt here.
void ICharacter::UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) {
  if (bullet && bullet->OwnerWeapon) {
    AddBeAttackWeapon(bullet->OwnerWeapon);
  }
}

void ICharacter::SetCharacterAttr(std::shared_ptr<ICharacterAttr> attr) {
  Attribute = std::move(attr);
  if (Attribute) {
    Attribute->InitAttr();
  }
}

// The weapons are cleaned before KilledDone, because they are told to stop with this actor as
// argument and it should still have its object then.
void ICharacter::ExecuteKill(bool isActiveKill) {
  KilledBefore();
  CleanAllDmgWeapons();
  KilledDone(isActiveKill);
}

// Returns 0 when the length is unknown: no attributes, no object, no skeleton, or an actor that is
// not skeletal. Inactive children are searched too, so a hidden skeleton still gives its length.
float ICharacter::GetAnimationTime(std::string_view aniName) const {
  if (!Attribute || Attribute->AnimationType != FightConst::AniResType::SkeletalAni || !GameObj) {
    return 0;
  }
  Ref<BaseSkeleton> skeleton = GameObj->GetComponentInChildren<BaseSkeleton>(Inactive::Include);
  return skeleton ? skeleton->GetSkeletonTime(aniName) : 0;
}

// The value is in ten-thousandths of the base maximum health. 250 of 1010 gives 25.25; with 500
// health and no recovery modifiers the sum 525.25 is rounded up to 526. The amount modifier
// applies first and the percentage modifier works on its result.
void ICharacter::AddHpWithElement(int elementHpPerValue) {
  if (!Attribute) {
    return;
  }
  // A 64-bit product: a share of a large maximum must not wrap.
  const int64_t product = static_cast<int64_t>(elementHpPerValue) * Attribute->GetBaseMaxHp();
  float heal = static_cast<float>(product) / 10000.0f;
  if (const SkillAttributeData* amount =
          Attribute->AttributeDataMap.Find(FightConst::AttributeCode::ItemRecoveryAmount)) {
    heal = amount->CalculateAttributeValue(heal);
  }
  if (const SkillAttributeData* percentage =
          Attribute->AttributeDataMap.Find(FightConst::AttributeCode::ItemRecoveryPercentage)) {
    heal = percentage->CalculateAttributeValue(heal);
  }
  // Summed in single precision, as the battle's numbers are; a heal too small for the health is lost in the sum.
  const double target = std::ceil(static_cast<double>(heal + static_cast<float>(Attribute->NowHp)));
  // Capped before the cast, since converting a double beyond the int range is undefined.
  Attribute->SetNowHp(static_cast<int>(std::min<double>(target, INT_MAX)));
}

void ICharacter::CheckBuffTrigger(const std::shared_ptr<ICharacter>& attacker) {
  if (_eventTriggerList.empty()) {
    return;
  }
  // Without an attacker, or with one that has no object, the triggers get the origin as position.
  const Vec3 position = attacker && attacker->GameObj ? attacker->GameObj->Position() : Vec3(0);
  const std::shared_ptr<ICharacter> self = shared_from_this();
  for (EventTrigger& trigger : _eventTriggerList) {
    if (trigger.IsCanTrigger()) {
      trigger.TriggerOperate(self, position, attacker);
    }
  }
}

// An overlaid buff is already held, so only its contribution is brought up to date. Any state
// other than BeOverlay and NeedAdd changes nothing more here.
void ICharacter::AddBattleBuff(int buffId, int initLayer, const std::shared_ptr<ICharacter>& caster,
                               const std::vector<BuffModify>& buffModifies) {
  if (!Attribute) {
    return;
  }
  const FightConst::AddBattleBuffStateEnum state = Attribute->TryUpdateBattleBuff(buffId, buffModifies);
  if (state == FightConst::AddBattleBuffStateEnum::BeOverlay) {
    if (const std::shared_ptr<BaseBattleBuff>* held = Attribute->BattleBuffMap.Find(buffId); held && *held) {
      SyncBuffContribution(**held);
    }
    return;
  }
  if (state != FightConst::AddBattleBuffStateEnum::NeedAdd) {
    return;
  }
  auto buff = std::make_shared<BaseBattleBuff>(buffId, initLayer);
  // Target, caster and modifiers are set before AddBuff, so Attribute receives a complete buff.
  buff->SetTarget(weak_from_this());
  buff->SetCaster(caster);
  buff->UpdateBuffModify(buffModifies);
  Attribute->AddBuff(buff);
  AddBuffSuc(*buff);
}

// Needs Attribute to be set, which AddBattleBuff has checked. If one layer of 10 becomes two, the
// record holds 10 and the buff wants 20, so the map entry rises by 10 and the record becomes 20.
void ICharacter::SyncBuffContribution(const BaseBattleBuff& buff) {
  // A buff's part is its one-layer value times its layers: a new layer, or new figures, add the difference. Interval
  // buffs apply again each time instead, and weapon-group buffs are held by the groups.
  if (!buff.SkillAttributeData || buff.EffectConditionType == FightConst::EffectConditionTypeEnum::Interval ||
      buff.EffectConditionType == FightConst::EffectConditionTypeEnum::WeaponGroup) {
    return;
  }
  SkillAttributeData* record = _buffAddedAttr.Find(buff.BuffId);
  const SkillAttributeData& wanted = *buff.SkillAttributeData;
  // Without a record the buff has not applied yet, so there is nothing to correct.
  if (!record || record->AttrCode != wanted.AttrCode) {
    return;
  }
  SkillAttributeData* entry = Attribute->AttributeDataMap.Find(wanted.AttrCode);
  const float difference = wanted.AttrValue - record->AttrValue;
  if (!entry || difference == 0) {
    return;
  }
  entry->AttrValue += difference;
  record->AttrValue = wanted.AttrValue;
  // Copied before the update, so UpdateAttrToRefresh gets the value as it stands here, whatever
  // the call does to the entry.
  const SkillAttributeData refreshed = *entry;
  Attribute->UpdateCharacterByAttribute(entry);
  UpdateAttrToRefresh(refreshed);
}

void ICharacter::ApplyBattleBuff(const BaseBattleBuff& buff) {
  if (!buff.SkillAttributeData) {
    return;
  }
  const SkillAttributeData& data = *buff.SkillAttributeData;
  if (buff.EffectConditionType == FightConst::EffectConditionTypeEnum::WeaponGroup) {
    const int groupId = static_cast<int>(buff.ConditionNumber);
    std::vector<std::pair<int, SkillAttributeData>>& added = _buffAddedGroupAttr[buff.BuffId];
    for (auto& [id, group] : _weaponGroupAttrDataMap) {
      // A negative group id stands for every group. Each addition is noted with its group and
      // data, so removal can undo exactly these, once per application.
      if (group && (groupId < 0 || group->WeaponGroupId == groupId)) {
        group->AddOneSkillAttributeData(data);
        added.emplace_back(id, data);
      }
    }
    UpdateAllWeapon();
    return;
  }
  if (!Attribute) {
    return;
  }
  AddAttribute(Attribute->AttributeDataMap, data.AttrCode, data.AttrValue);
  SkillAttributeData* entry = Attribute->AttributeDataMap.Find(data.AttrCode);
  SkillAttributeData* record = _buffAddedAttr.Find(buff.BuffId);
  // Repeated applications add up: an interval buff of 5 that applied three times has 15 on record,
  // and removal takes 15.
  if (record && record->AttrCode == data.AttrCode) {
    record->AttrValue += data.AttrValue;
  } else {
    _buffAddedAttr[buff.BuffId] = SkillAttributeData(data.AttrCode, data.AttrValue);
  }
  const SkillAttributeData refreshed = *entry;
  Attribute->UpdateCharacterByAttribute(entry);
  UpdateAttrToRefresh(refreshed);
  UpdateAllWeapon();
}

// Works from the records and not from the buff's present value, which may have changed since it
// applied. The record is erased afterwards, so a second removal takes nothing.
void ICharacter::RemoveSkillDataByBuff(const BaseBattleBuff& buff) {
  if (!buff.SkillAttributeData) {
    return;
  }
  if (buff.EffectConditionType == FightConst::EffectConditionTypeEnum::WeaponGroup) {
    if (const auto* added = _buffAddedGroupAttr.Find(buff.BuffId)) {
      for (const auto& [id, data] : *added) {
        if (std::shared_ptr<WeaponGroupAttrData>* group = _weaponGroupAttrDataMap.Find(id); group && *group) {
          (*group)->ReduceSkillAttributeData(data);
        }
      }
      _buffAddedGroupAttr.erase(buff.BuffId);
    }
    UpdateAllWeapon();
    return;
  }
  if (Attribute) {
    // What this buff added, however often it applied; a buff that never applied takes nothing.
    if (const SkillAttributeData* added = _buffAddedAttr.Find(buff.BuffId)) {
      if (SkillAttributeData* entry = Attribute->AttributeDataMap.Find(added->AttrCode)) {
        entry->AttrValue -= added->AttrValue;
        const SkillAttributeData refreshed = *entry;
        Attribute->UpdateCharacterByAttribute(entry);
        UpdateAttrToRefresh(refreshed);
      }
      _buffAddedAttr.erase(buff.BuffId);
    }
  }
  UpdateAllWeapon();
}

void ICharacter::AddSpecialTypeBuff(const BaseBattleBuff& buff) {
  if (!Attribute) {
    return;
  }
  // Bleeding deals its damage at once, as ten-thousandths of the caster's attack. 1500 of 333 is
  // 49.95, dealt as 50; the sign of the parameter does not matter. A caster that is gone counts as
  // 0 attack.
  if (buff.SpecialStateType == FightConst::BuffStateType::Bleed) {
    const std::shared_ptr<ICharacter> caster = buff.GetCaster();
    const int attack = caster && caster->Attribute ? caster->Attribute->BaseAttack : 0;
    const float amount =
        std::ceil(std::fabs(static_cast<float>(buff.StatePara1) / 10000.0f * static_cast<float>(attack)));
    DealDamage(static_cast<int>(amount), FightConst::FightTipType::DeBuff);
    // Checked again because DealDamage can kill the actor, and its attributes may go with it.
    if (!Attribute) {
      return;
    }
  }
  Attribute->AddSpecialTypeBuff(buff);
  UpdateRvoMaxSpeed(Attribute->MoveSpeed());
}

void ICharacter::RemoveSpecialTypeBuff(const BaseBattleBuff& buff) {
  if (Attribute) {
    Attribute->RemoveSpecialTypeBuff(buff);
  }
}

// The buff's contribution comes off before the speed modifiers are reapplied, and the crowd speed
// is read last, so it reflects the final MoveSpeed. The buff is read after Attribute has dropped
// it, so the caller must keep it alive throughout.
void ICharacter::RemoveBattleBuff(const BaseBattleBuff& buff) {
  if (!Attribute) {
    return;
  }
  Attribute->RemoveBattleBuff(buff.BuffId);
  RemoveSkillDataByBuff(buff);
  Attribute->ReapplySpeedModifiers();
  UpdateRvoMaxSpeed(Attribute->MoveSpeed());
  RemoveBuffSuc(buff);
}

void ICharacter::UpdateAttrToRefresh(const SkillAttributeData& data) {
  if (!Attribute) {
    return;
  }
  // The percentage modifier refreshes the crowd speed of any actor, the flat one only of those
  // that are not a Role.
  if (data.AttrCode == FightConst::AttributeCode::MovementSpeedPercentage ||
      (data.AttrCode == FightConst::AttributeCode::MovementSpeed &&
       Attribute->Type() != FightConst::CharacterType::Role)) {
    UpdateRvoMaxSpeed(Attribute->MoveSpeed());
  }
}

// A null weapon would match an expired entry, which is why AddBeAttackWeapon tests for null first.
bool ICharacter::IsSameDamageWeapon(const std::shared_ptr<AbstractWeapon>& weapon) const {
  return std::any_of(_curDmgWeapons.begin(), _curDmgWeapons.end(),
                     [&](const std::weak_ptr<AbstractWeapon>& listed) { return listed.lock() == weapon; });
}

void ICharacter::CleanDmgWeapons(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (!GameObj) {
    return;
  }
  std::erase_if(_curDmgWeapons, [&](const std::weak_ptr<AbstractWeapon>& listed) { return listed.lock() == weapon; });
}

void ICharacter::AddBeAttackWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (weapon && !IsSameDamageWeapon(weapon)) {
    _curDmgWeapons.push_back(weapon);
  }
}

void ICharacter::CleanAllDmgWeapons() {
  // Without an object the list is left as it is.
  if (!GameObj) {
    return;
  }
  const std::shared_ptr<ICharacter> self = shared_from_this();
  // The weapons may clean this list themselves while they stop.
  const std::vector<std::weak_ptr<AbstractWeapon>> listed = std::move(_curDmgWeapons);
  _curDmgWeapons.clear();
  for (const std::weak_ptr<AbstractWeapon>& entry : listed) {
    if (std::shared_ptr<AbstractWeapon> weapon = entry.lock()) {
      weapon->OutSideAttack(self);
    }
  }
}

void ICharacter::CheckWeaponDistance() {
  if (!GameObj || _curDmgWeapons.empty()) {
    return;
  }
  const std::shared_ptr<ICharacter> self = shared_from_this();
  // The first pass only collects, and the list is erased after the loop. CheckDistance returning
  // true means the weapon is to be dropped; expired entries go as well.
  std::vector<std::shared_ptr<AbstractWeapon>> left;
  for (const std::weak_ptr<AbstractWeapon>& entry : _curDmgWeapons) {
    std::shared_ptr<AbstractWeapon> weapon = entry.lock();
    if (!weapon || weapon->CheckDistance(self)) {
      left.push_back(std::move(weapon));
    }
  }
  std::erase_if(_curDmgWeapons, [&](const std::weak_ptr<AbstractWeapon>& entry) {
    const std::shared_ptr<AbstractWeapon> weapon = entry.lock();
    return !weapon || std::find(left.begin(), left.end(), weapon) != left.end();
  });
}

void ICharacter::RemoveSelfWeapon() {
  // The list is emptied first, so a weapon that reaches back to its owner while recycling does not
  // disturb this loop.
  const WeaponList weapons = std::move(_weaponList);
  _weaponList.clear();
  for (const std::shared_ptr<AbstractWeapon>& weapon : weapons) {
    if (weapon) {
      weapon->Recycle();
      FightManager::Instance().RemoveWeaponToSystem(weapon);
    }
  }
}

std::shared_ptr<WeaponGroupAttrData> ICharacter::GetWeaponGroupAttrData(int groupId) const {
  const std::shared_ptr<WeaponGroupAttrData>* group = _weaponGroupAttrDataMap.Find(groupId);
  return group ? *group : nullptr;
}

// Hands out the live map, so changes made through the reference reach the attributes directly. An
// actor without attributes throws, as there is no map to refer to.
SkillAttributeMap& ICharacter::AttributeDataMap() const {
  if (!Attribute) {
    throw std::logic_error("an actor without attributes has no modifiers");
  }
  return Attribute->AttributeDataMap;
}

}  // namespace velmarsk
