/*
 * Keeps an actor's health, speed and buff state, and settles the damage it takes. A weapon hit
 * needs two calls on the defender: GetWeaponAttackValue works out the amount and changes nothing,
 * then CalDmgValueWeapon takes it off the health. A contact hit does both in CalDmgValue. A buff
 * also needs two: TryUpdateBattleBuff refreshes, refuses or clears the way, and AddBuff belongs
 * after its NeedAdd answer.
 */
#include "Game/Fight/Attributes/ICharacterAttr.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Math.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

using FightConst::AddBattleBuffStateEnum;
using FightConst::AttributeCode;

ICharacterAttr::ICharacterAttr() = default;
ICharacterAttr::~ICharacterAttr() = default;

void ICharacterAttr::InitAttr() {
  // Until it is bound, the strategy has no defender to read and reduces nothing.
  if (AttrStrategy) {
    AttrStrategy->InitAttr(*this);
  }
  NowHp = GetBaseMaxHp();
}

void ICharacterAttr::SetNowHp(int value) {
  const int maxHp = GetBaseMaxHp();
  NowHp = std::min(value, maxHp);
  // Health below 0 is kept for the death checks, but a bar never shows less than empty.
  EventCenter::Instance().Emit<std::vector<int>>(EventId::BloodUpdate, {std::max(NowHp, 0), maxHp});
}

float ICharacterAttr::MoveSpeed() const {
  // Freezing hides the speed without changing it, so NowMoveSpeed counts again once the state is
  // cleared.
  return GetBattleSkillBuff(FightConst::BuffStateType::Freeze) ? 0.0f : NowMoveSpeed;
}

bool ICharacterAttr::GetBattleSkillBuff(FightConst::BuffStateType type) const {
  const int bits = static_cast<int>(type);
  // All bits of the type must be set, so a type of 0 always counts as held.
  return (_curBuffStatus & bits) == bits;
}

int ICharacterAttr::GetWeaponAttackValue(const AbstractWeapon& weapon, bool isCritical) const {
  const std::shared_ptr<WeaponAttribute>& weaponAttr = weapon.GetWeaponAttr();
  if (!weaponAttr) {
    return 0;
  }
  // Held in a local, so the attacker stays alive while the raw pointer to its attributes is in
  // use.
  const std::shared_ptr<ICharacter> owner = weapon.GetOwner();
  return GetWeaponAttackValue(*weaponAttr, owner ? owner->GetCharacterAttr().get() : nullptr, isCritical);
}

int ICharacterAttr::GetWeaponAttackValue(const WeaponAttribute& weapon, const ICharacterAttr* attacker,
                                         bool isCritical) const {
  int attack = weapon.GetAttackValue();
  if (attacker) {
    // An attacker without a strategy still gets its increase: that formula reads only its
    // arguments, so an unbound strategy will do.
    const IAttrStrategy plain;
    const IAttrStrategy& strategy = attacker->AttrStrategy ? *attacker->AttrStrategy : plain;
    attack += strategy.GetDamageIncreaseValue(attack, *attacker, weapon);
    // The factor is the whole multiplier, applied after the increase: 120 with a CriticalPer of
    // 1.5 and 0.5 from the weapon becomes 240. With a CriticalPer of 0, as ReCalculateBaseAttr
    // sets for enemies, a critical hit counts as a plain one.
    if (isCritical && attacker->CriticalPer > 0) {
      attack = CeilToInt((attacker->CriticalPer + weapon.CriticalDamagePercentage) * static_cast<float>(attack));
    }
  } else {
    // A weapon whose owner is gone still has its own increase, but no critical factor.
    attack += CeilToInt(weapon.IncreasePercentageValue * static_cast<float>(attack) +
                        static_cast<float>(weapon.IncreaseValue));
  }
  // Taken from the increased, critical attack, so a proportional reduction grows with both.
  const int reduce = AttrStrategy ? AttrStrategy->GetDamageReduceValue(attack) : 0;
  // A reduction above the hit takes nothing, rather than healing.
  return std::max(attack - reduce, 0);
}

int ICharacterAttr::CalDmgValueWeapon(int damage) {
  // Limited to the health left: 50 against 30 takes 30 and leaves 0. NowHp is written directly, so
  // no BloodUpdate goes out.
  const int taken = std::min(damage, NowHp);
  NowHp -= taken;
  return taken;
}

int ICharacterAttr::CalDmgValue(const ICharacter& attacker) {
  return attacker.GetCharacterAttr() ? CalDmgValue(*attacker.GetCharacterAttr()) : CalDmgValue(0);
}

int ICharacterAttr::CalDmgValue(const ICharacterAttr& attackerAttr) {
  const int damage = attackerAttr.BaseAttack;
  const int reduce = AttrStrategy ? AttrStrategy->GetDamageReduceValue(damage) : 0;
  const int taken = std::max(damage - reduce, 0);
  // Not limited to the health left: 50 against 30 leaves -20 and returns 50.
  NowHp -= taken;
  return taken;
}

int ICharacterAttr::CalDmgValue(int damage) {
  NowHp -= damage;
  return damage;
}

AddBattleBuffStateEnum ICharacterAttr::TryUpdateBattleBuff(int buffId, const std::vector<BuffModify>& buffModifies) {
  if (buffId <= 0) {
    return AddBattleBuffStateEnum::Error;
  }
  // An active buff is refreshed before exclusions are checked, so another buff cannot refuse it
  // now. Its duration restarts even when it does not stack.
  if (const std::shared_ptr<BaseBattleBuff>* active = BattleBuffMap.Find(buffId)) {
    const std::shared_ptr<BaseBattleBuff> buff = *active;
    buff->UpdateBuffModify(buffModifies);
    if (buff->IsCanOverlay()) {
      buff->AddOverlayCount(1);
    }
    buff->ResetDuration(buff->Duration);
    return AddBattleBuffStateEnum::BeOverlay;
  }
  // Checked before the replacements, so a refused buff removes nothing.
  for (const auto& [id, buff] : BattleBuffMap) {
    if (buff->IsExcludeBuff(buffId)) {
      return AddBattleBuffStateEnum::Exclude;
    }
  }
  if (const cfg::BattleSkillBuffNew* row = Tables().TbBattleSkillBuffNew.GetOrDefault(buffId)) {
    for (const int replaced : GameTool::ConvertStringTo1DArray1(row->Replace)) {
      if (const std::shared_ptr<BaseBattleBuff>* active = BattleBuffMap.Find(replaced)) {
        // The copied pointer keeps the buff alive through RemoveBuff even if its map entry goes.
        const std::shared_ptr<BaseBattleBuff> buff = *active;
        buff->RemoveBuff();
      }
    }
  }
  return AddBattleBuffStateEnum::NeedAdd;
}

void ICharacterAttr::AddBuff(const std::shared_ptr<BaseBattleBuff>& buff) {
  if (!buff) {
    return;
  }
  // Entered before it is applied, so code run by the first application already finds it active.
  BattleBuffMap[buff->BuffId] = buff;
  buff->FirstApplyBuff();
}

void ICharacterAttr::AddSpecialTypeBuff(const BaseBattleBuff& buff) {
  _curBuffStatus |= static_cast<int>(buff.SpecialStateType);
}

void ICharacterAttr::RemoveSpecialTypeBuff(const BaseBattleBuff& buff) {
  const int bits = static_cast<int>(buff.SpecialStateType);
  // Cleared only when the whole state is set: state 2 taken from a status of 6 leaves 4.
  if ((_curBuffStatus & bits) == bits) {
    _curBuffStatus &= ~bits;
  }
}

void ICharacterAttr::RemoveBattleBuff(int id) {
  // An unknown id must not trigger the recalculation, which resets the base values.
  if (!BattleBuffMap.contains(id)) {
    return;
  }
  BattleBuffMap.erase(id);
  ReCalculateBaseAttr();
  // The recalculation starts the speed over from its base; the modifiers of the buffs that remain still hold.
  for (const AttributeCode code : {AttributeCode::MovementSpeed, AttributeCode::MovementSpeedPercentage}) {
    if (const SkillAttributeData* held = AttributeDataMap.Find(code)) {
      UpdateCharacterByAttribute(held);
    }
  }
}

void ICharacterAttr::ReapplySpeedModifiers() {
  // Each speed code sets the speed afresh, so one whose sum has fallen to nothing must not have the last word.
  for (const AttributeCode code : {AttributeCode::MovementSpeed, AttributeCode::MovementSpeedPercentage}) {
    // The percentage code comes second, so it decides when both sums are nonzero. When neither is,
    // the speed is left as it stands.
    if (const SkillAttributeData* held = AttributeDataMap.Find(code); held && held->AttrValue != 0) {
      UpdateCharacterByAttribute(held);
    }
  }
}

}  // namespace velmarsk
