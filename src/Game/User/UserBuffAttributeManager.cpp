/*
 * Keeps the player's buff values and derives the role's attributes from them. Init sums the base
 * buffs and the unlocked talents and then derives every attribute; UpdateBuff replaces one value
 * and derives just the attribute that depends on it. Attack, health and speed go through setters
 * that raise events, while the critical and damage reduction values are plain fields without an
 * event of their own. Code that writes to Buff directly has to call the matching Calc method
 * itself.
 */
#include "Game/User/UserBuffAttributeManager.h"

#include <cmath>

#include "Core/Event/EventCenter.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Talent/TalentController.h"

namespace velmarsk {
namespace {

/// The tuning constant "buff|value,..." that every player starts from.
constexpr int kBaseBuffsConfig = 503;
// Percentages are stored as parts of this: a bonus of 1500 is 15 %.
constexpr float kWhole = 10000;

}  // namespace

void UserBuffAttributeManager::Init() {
  Buff.clear();
  const cfg::DataConfig& base = Tables().TbDataConfig[kBaseBuffsConfig];
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(base.Value)) {
    // Adds instead of assigning, so a buff that occurs several times, here or among the talents
    // below, counts with its sum.
    Buff[BuffIdEnum{entry.front()}] += Tables().TbDataConfig.EntryOf(base, entry, 1);
  }
  // Once the main track is finished this runs on over the extra talents, which is why theirs is a Para of 0.
  for (const cfg::PlayerTalent& talent : Tables().TbPlayerTalent.DataList()) {
    // Stopping at the first locked row relies on the table being sorted by Row.
    if (talent.Row >= TalentController::Instance().CurType1Row) {
      break;
    }
    Buff[BuffIdEnum{talent.Buff}] += GameTool::ParseInt(talent.Para);
  }

  CalcAttack();
  CalcHp();
  CalcSpeed();
  CalCriticalRate();
  CalCriticalPer();
  CalReduceDamageValue();
  CalReduceDamagePer();
}

int UserBuffAttributeManager::GetBuff(BuffIdEnum id) const {
  const auto buff = Buff.find(id);
  return buff == Buff.end() ? 0 : buff->second;
}

void UserBuffAttributeManager::UpdateBuff(const TBuff& data) {
  Buff[data.id] = data.val;
  // The attribute is worked out before BUFF_CHANGE goes out, so a listener reads the new value.
  // For attack, health and speed their own event comes before BUFF_CHANGE.
  Recalculate(data.id);
  EventCenter::Instance().Emit<BuffIdEnum>(EventId::BUFF_CHANGE, data.id);
}

void UserBuffAttributeManager::UpdateBuffs(const TBuffs& data) {
  for (const TBuff& buff : data.buffs) {
    UpdateBuff(buff);
  }
}

void UserBuffAttributeManager::Recalculate(BuffIdEnum changed) {
  // A base value and its percentage lead to the same method, since Raised needs both. Buffs
  // without a case have no attribute here; for them UpdateBuff still stores the value and raises
  // BUFF_CHANGE.
  switch (changed) {
    case BuffIdEnum::ATTACK:
    case BuffIdEnum::ATTACK_PER:
      return CalcAttack();
    case BuffIdEnum::HP:
    case BuffIdEnum::HP_PER:
      return CalcHp();
    case BuffIdEnum::SPEED:
    case BuffIdEnum::SPEED_PER:
      return CalcSpeed();
    case BuffIdEnum::CriticalRate:
      return CalCriticalRate();
    case BuffIdEnum::CriticalPer:
      return CalCriticalPer();
    case BuffIdEnum::ReduceDamageValue:
      return CalReduceDamageValue();
    case BuffIdEnum::ReduceDamagePer:
      return CalReduceDamagePer();
    default:
      return;
  }
}

void UserBuffAttributeManager::SetAttack(float value) {
  _attack = value;
  EventCenter::Instance().Emit(EventId::USER_ATTACK_CHANGE);
}

void UserBuffAttributeManager::SetHp(float value) {
  _hp = value;
  EventCenter::Instance().Emit(EventId::USER_HP_CHANGE);
}

void UserBuffAttributeManager::SetSpeed(float value) {
  _speed = value;
  EventCenter::Instance().Emit(EventId::USER_SPEED_CHANGE);
}

float UserBuffAttributeManager::Raised(BuffIdEnum base, BuffIdEnum bonus) const {
  // Rounded up to a whole number: a base of 105 with a bonus of 1500 gives 1.15 * 105 = 120.75, so
  // 121. Without the base buff the result is 0, whatever the bonus.
  return std::ceil((1 + static_cast<float>(GetBuff(bonus)) / kWhole) * static_cast<float>(GetBuff(base)));
}

void UserBuffAttributeManager::CalcAttack() {
  SetAttack(Raised(BuffIdEnum::ATTACK, BuffIdEnum::ATTACK_PER));
}

void UserBuffAttributeManager::CalcHp() {
  SetHp(Raised(BuffIdEnum::HP, BuffIdEnum::HP_PER));
}

void UserBuffAttributeManager::CalcSpeed() {
  SetSpeed(Raised(BuffIdEnum::SPEED, BuffIdEnum::SPEED_PER));
}

void UserBuffAttributeManager::CalCriticalRate() {
  // Left per 10000, unlike CriticalPer below, which is divided: there 15000 becomes 1.5.
  CriticalRate = static_cast<float>(GetBuff(BuffIdEnum::CriticalRate));
}

void UserBuffAttributeManager::CalCriticalPer() {
  CriticalPer = static_cast<float>(GetBuff(BuffIdEnum::CriticalPer)) / kWhole;
}

void UserBuffAttributeManager::CalReduceDamageValue() {
  ReduceDamageValue = GetBuff(BuffIdEnum::ReduceDamageValue);
}

void UserBuffAttributeManager::CalReduceDamagePer() {
  ReduceDamagePer = static_cast<float>(GetBuff(BuffIdEnum::ReduceDamagePer));
}

}  // namespace velmarsk
