/*
 * Derives the role's battle numbers from the shared UserBuffAttributeManager and keeps its battle
 * level and experience. SetRoleAttrWithId fills the base numbers and copies them into the current
 * ones; after that, summed modifiers pass through UpdateCharacterByAttribute, which works from a
 * base or a permanent value and not from its own earlier result. The experience and level setters
 * store their value before they raise an event, so a listener that reads back finds the new one.
 */
#include "Game/Fight/Attributes/RoleAttr.h"

#include <cmath>
#include <string>

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/TaTool.h"
#include "Engine/Base/Math.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserBuffAttributeManager.h"

namespace velmarsk {

using FightConst::AttributeCode;

// The modifier carries the whole sum for its code, so the cases assign and do not accumulate.
// Passing the same sum twice leaves the same numbers.
void RoleAttr::UpdateCharacterByAttribute(const SkillAttributeData* data) {
  if (!data) {
    return;
  }
  const float value = data->GetCalculateValue();
  if (!std::isfinite(value)) {
    return;
  }
  const UserBuffAttributeManager& buffed = UserBuffAttributeManager::Instance();
  switch (data->AttrCode) {
    case AttributeCode::Health:
    case AttributeCode::HealthPercentage: {
      // The result is tested as well as the modifier, since a finite modifier does not guarantee a
      // finite outcome of the strategy's arithmetic.
      const float health = data->CalculateAttributeValue(static_cast<float>(BaseHp));
      if (std::isfinite(health)) {
        SetNowHp(CeilToInt(health));
      }
      break;
    }
    case AttributeCode::MovementSpeed:
    case AttributeCode::MovementSpeedPercentage: {
      const float speed = data->CalculateAttributeValue(BaseSpeed);
      if (std::isfinite(speed)) {
        NowMoveSpeed = speed;
      }
      break;
    }
    case AttributeCode::DamageIncrease:
      IncreaseValue = TruncateToInt(value);
      break;
    case AttributeCode::DamageIncreasePercentage:
      IncreasePercentageValue = value;
      break;
    // The reductions and critical numbers add the permanent share again, because a plain
    // assignment would drop it. A permanent reduction of 3 with a modifier of 2.7 gives 3 + 2 = 5.
    case AttributeCode::DamageReduction:
      ReduceDamageValue = buffed.ReduceDamageValue + TruncateToInt(value);
      break;
    case AttributeCode::DamageReductionPercentage:
      ReduceDamagePercentageValue = buffed.ReduceDamagePer + value;
      break;
    case AttributeCode::CriticalRate:
      CriticalRate = buffed.CriticalRate + value;
      break;
    case AttributeCode::CriticalDamagePercentage:
      CriticalPer = buffed.CriticalPer + value;
      break;
    default:
      break;
  }
}

// Writes base fields only. The current speed, critical numbers and health keep their values until
// a modifier or SetRoleAttrWithId sets them.
void RoleAttr::ReCalculateBaseAttr() {
  const UserBuffAttributeManager& buffed = UserBuffAttributeManager::Instance();
  BaseAttack = TruncateToInt(buffed.Attack());
  BaseHp = TruncateToInt(buffed.Hp());
  BaseSpeed = buffed.Speed();
  BaseCriticalRate = buffed.CriticalRate;
  BaseCriticalPer = buffed.CriticalPer;
}

// The recalculation has to come before the copies below, which would otherwise take over stale
// base numbers.
void RoleAttr::SetRoleAttrWithId(int id) {
  SpecId = id;
  ReCalculateBaseAttr();
  AnimationType = FightConst::AniResType::SkeletalAni;
  NowMoveSpeed = BaseSpeed;
  CriticalRate = BaseCriticalRate;
  CriticalPer = BaseCriticalPer;
  const UserBuffAttributeManager& buffed = UserBuffAttributeManager::Instance();
  ReduceDamageValue = buffed.ReduceDamageValue;
  ReduceDamagePercentageValue = buffed.ReduceDamagePer;
}

// The value is the new total, not an amount to add; AddExp does the adding. With a need of 100, a
// total of 130 is stored, announced, cut to 100 and then announced as enough.
void RoleAttr::SetExpGain(int value) {
  if (!Tables().TbBattleLevelUp.GetOrDefault(roleLv + 1)) {
    return;
  }
  exp = value;
  EventCenter& events = EventCenter::Instance();
  events.Emit(EventId::BATTLE_EXP_GAIN_CHANGE);
  // Without the test for at least 1, a need that is still 0 would be met by a total of 0.
  if (expNeed >= 1 && exp >= expNeed) {
    exp = expNeed;
    events.Emit(EventId::BATTLE_EXP_ENOUGH);
  }
}

void RoleAttr::SetExpNeed(int value) {
  expNeed = value;
  EventCenter::Instance().Emit(EventId::BATTLE_EXP_NEED_CHANGE);
}

// The level is stored even when it has no row, but the need then stays as it was and no event is
// raised. The need is set directly, without BATTLE_EXP_NEED_CHANGE, and before the level event, so
// listeners to that event can read both.
void RoleAttr::SetLevelNow(int level) {
  roleLv = level;
  const cfg::BattleLevelUp* row = Tables().TbBattleLevelUp.GetOrDefault(level);
  if (!row) {
    return;
  }
  expNeed = row->NeedExp;
  EventCenter::Instance().Emit(EventId::BATTLE_LEVEL_NOW_CHANGE);
  if (level >= 2) {
    EventProperties properties;
    properties["level"] = std::to_string(level);
    properties["time"] = std::to_string(FightManager::Instance().GetUseTime());
    TaTool::PostEventWithValue("LevelUp", properties);
  }
}

// Attack and health answer with base numbers, the other codes with the current ones.
float RoleAttr::GetCharacterByAttribute(FightConst::AttributeCode code) const {
  switch (code) {
    case AttributeCode::Attack:
    case AttributeCode::AttackPercentage:
      return static_cast<float>(BaseAttack);
    case AttributeCode::Health:
    case AttributeCode::HealthPercentage:
      return static_cast<float>(GetBaseMaxHp());
    case AttributeCode::MovementSpeed:
      return NowMoveSpeed;
    case AttributeCode::DamageIncrease:
      return static_cast<float>(IncreaseValue);
    case AttributeCode::DamageIncreasePercentage:
      return IncreasePercentageValue;
    case AttributeCode::DamageReduction:
      return static_cast<float>(ReduceDamageValue);
    case AttributeCode::DamageReductionPercentage:
      return ReduceDamagePercentageValue;
    case AttributeCode::CriticalRate:
      return CriticalRate;
    case AttributeCode::CriticalDamagePercentage:
      return CriticalPer;
    default:
      return -1;
  }
}

}  // namespace velmarsk
