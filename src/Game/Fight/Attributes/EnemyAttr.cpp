/*
 * Turns a monster group row and the spawn's factors into an enemy's working numbers and its groups
 * of scripted actions. SetEnemyAttrWithId drives the rest: it stores the row, recalculates the
 * base values, fills the health and builds the groups, so HpFix and AtkFix must be set before it
 * to count in the starting health. Until it has run there is no row, and the methods that need one
 * return a default or do nothing. Modifiers that come later through UpdateCharacterByAttribute are
 * worked out from the base values, not from the current ones.
 */
#include "Game/Fight/Attributes/EnemyAttr.h"

#include <cmath>
#include <string>
#include <utility>

#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Math.h"
#include "Game/Fight/Action/BattleAction.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;

/// The enumeration's own name of a code, as the warning about a code that enemies do not take spells it.
std::string_view NameOf(AttributeCode code) {
  static constexpr std::pair<AttributeCode, std::string_view> kNames[] = {
      {AttributeCode::Attack, "Attack"},
      {AttributeCode::AttackPercentage, "AttackPercentage"},
      {AttributeCode::Health, "Health"},
      {AttributeCode::HealthPercentage, "HealthPercentage"},
      {AttributeCode::MovementSpeed, "MovementSpeed"},
      {AttributeCode::MovementSpeedPercentage, "MovementSpeedPercentage"},
      {AttributeCode::DamageIncrease, "DamageIncrease"},
      {AttributeCode::DamageIncreasePercentage, "DamageIncreasePercentage"},
      {AttributeCode::DamageReduction, "DamageReduction"},
      {AttributeCode::DamageReductionPercentage, "DamageReductionPercentage"},
      {AttributeCode::AttackFrequency, "AttackFrequency"},
      {AttributeCode::ShotNumber, "ShotNumber"},
      {AttributeCode::BulletSize, "BulletSize"},
      {AttributeCode::BulletSpeed, "BulletSpeed"},
      {AttributeCode::DamageCoefficient, "DamageCoefficient"},
      {AttributeCode::DamageFrequency, "DamageFrequency"},
      {AttributeCode::ShotTimes, "ShotTimes"},
      {AttributeCode::SurvivalTime, "SurvivalTime"},
      {AttributeCode::ResurrectionTimes, "ResurrectionTimes"},
      {AttributeCode::ItemRecoveryAmount, "ItemRecoveryAmount"},
      {AttributeCode::ItemRecoveryPercentage, "ItemRecoveryPercentage"},
      {AttributeCode::InitialSkillCount, "InitialSkillCount"},
      {AttributeCode::SkillResetCount, "SkillResetCount"},
      {AttributeCode::KillDrop, "KillDrop"},
      {AttributeCode::VisionRangePercentage, "VisionRangePercentage"},
      {AttributeCode::DefeatInvincibilityTime, "DefeatInvincibilityTime"},
      {AttributeCode::UpgradeHeal, "UpgradeHeal"},
      {AttributeCode::CriticalRate, "CriticalRate"},
      {AttributeCode::CriticalDamagePercentage, "CriticalDamagePercentage"},
      {AttributeCode::TenfoldStrikeRate, "TenfoldStrikeRate"},
      {AttributeCode::EquipBaseAttributePercentage, "EquipBaseAttributePercentage"},
      {AttributeCode::ExperienceGainPercentage, "ExperienceGainPercentage"},
      {AttributeCode::MagnetismPercentage, "MagnetismPercentage"},
      {AttributeCode::BounceTimes, "BounceTimes"},
      {AttributeCode::BounceDamageFactor, "BounceDamageFactor"},
      {AttributeCode::PenetrationTimes, "PenetrationTimes"},
      {AttributeCode::PenetrationDamageFactor, "PenetrationDamageFactor"},
      {AttributeCode::CanBlock, "CanBlock"},
      {AttributeCode::AttackFrequencyPercentage, "AttackFrequencyPercentage"},
      {AttributeCode::DamageFrequencyPercentage, "DamageFrequencyPercentage"},
      {AttributeCode::AttackRange, "AttackRange"},
      {AttributeCode::DamageForUnBoss, "DamageForUnBoss"},
      {AttributeCode::DamageForBoss, "DamageForBoss"},
      {AttributeCode::CarBaseCarFuel, "CarBaseCarFuel"},
      {AttributeCode::CarDamageFuel, "CarDamageFuel"},
      {AttributeCode::CarMotoPower, "CarMotoPower"},
      {AttributeCode::CarMaxSpeed, "CarMaxSpeed"},
      {AttributeCode::CarBoostMaxFuel, "CarBoostMaxFuel"},
      {AttributeCode::SkillGroupLevel, "SkillGroupLevel"},
  };
  for (const auto& [known, name] : kNames) {
    if (known == code) {
      return name;
    }
  }
  // A code missing from the list gives an empty name, and the warning tip then shows its fixed
  // text alone.
  return {};
}

}  // namespace

FightConst::CharacterType EnemyAttr::Type() const {
  // The row's number is cast as it stands, so the table's Type values must match CharacterType.
  return _monsterGroupCfg ? static_cast<FightConst::CharacterType>(_monsterGroupCfg->Type)
                          : FightConst::CharacterType::Minion;
}

float EnemyAttr::GetMoveAngleDegrees() const {
  // The parameter is stored for every move type but counts as an angle for SingleDirect alone.
  return _moveType == FightConst::MoveType::SingleDirect ? static_cast<float>(_movePara) : 0.0f;
}

void EnemyAttr::UpdateCharacterByAttribute(const SkillAttributeData* data) {
  if (!data) {
    return;
  }
  switch (data->AttrCode) {
    // Accepted without a tip and without effect: BaseAttack keeps what ReCalculateBaseAttr gave
    // it.
    case AttributeCode::Attack:
    case AttributeCode::AttackPercentage:
      break;
    case AttributeCode::Health:
    case AttributeCode::HealthPercentage: {
      const float health = data->CalculateAttributeValue(static_cast<float>(BaseHp));
      // The result comes from BaseHp and replaces the current health. The fraction is dropped, so
      // 150.7 becomes 150. A result that is not finite, such as a division by 1 + value with a
      // value of -1, has no int to convert to and leaves the health alone.
      if (std::isfinite(health)) {
        NowHp = TruncateToInt(health);
      }
      break;
    }
    case AttributeCode::MovementSpeed:
    case AttributeCode::MovementSpeedPercentage: {
      // Starting from BaseSpeed means that applying the same data twice gives the same speed. It
      // also means that the flat and the percentage code replace each other's result: the last one
      // applied wins.
      const float speed = data->CalculateAttributeValue(BaseSpeed);
      if (std::isfinite(speed)) {
        NowMoveSpeed = speed;
      }
      break;
    }
    default:
      UITools::ShowWarningTip(std::string("Enemy no handle the attributeCode") + std::string(NameOf(data->AttrCode)));
      break;
  }
}

void EnemyAttr::ReCalculateBaseAttr() {
  if (!_monsterGroupCfg) {
    return;
  }
  const cfg::BattleMonsterGroup& row = *_monsterGroupCfg;
  // A row HP of 15 with a factor of 1.5 gives 22.5, so 23. NowHp is left alone, so a recalculation
  // during the fight does not heal.
  BaseHp = CeilToInt(HpFix * static_cast<float>(row.HP));
  BaseSpeed = static_cast<float>(row.Speed);
  // This drops every speed modifier; RemoveBattleBuff applies the held ones again after calling
  // this method.
  NowMoveSpeed = BaseSpeed;
  BaseAttack = CeilToInt(AtkFix * static_cast<float>(row.CollisionDamage));
  ReduceDamageValue = 0;
  ReduceDamagePercentageValue = 0;
  BaseCriticalRate = 0;
  CriticalRate = 0;
  BaseCriticalPer = 0;
  CriticalPer = 0;
}

void EnemyAttr::SetMoveType(int moveType) {
  _moveType =
      moveType >= 2 && moveType <= 6 ? static_cast<FightConst::MoveType>(moveType) : FightConst::MoveType::FollowPlayer;
}

void EnemyAttr::SetEnemyAttrWithId(int id) {
  SpecId = id;
  // A missing row throws here, when SpecId already holds the new id but everything else still has
  // its old value.
  _monsterGroupCfg = &Tables().TbBattleMonsterGroup[id];
  const cfg::BattleMonsterGroup& row = *_monsterGroupCfg;
  ReCalculateBaseAttr();
  // Filled only after the recalculation has set the new base health.
  NowHp = GetBaseMaxHp();
  WeaponId = row.WeaponID;
  SkillIds = GameTool::ConvertStringTo1DArray1(row.MonsterSkill);
  AnimationType = static_cast<FightConst::AniResType>(row.AnimationType);
  _actionIds = GameTool::ConvertStringTo1DArray1(row.ActionID);
  // Reads _actionIds and SpecId, so both must be set by now.
  BuildBehaviorSequences();
}

float EnemyAttr::CollisionCd() const {
  // A rate of 4 gives 0.25 seconds; without a row the result is 0.
  return _monsterGroupCfg ? 1.0f / _monsterGroupCfg->CollisionCD : 0.0f;
}

void EnemyAttr::BuildBehaviorSequences() {
  // A second call starts over instead of adding to the old groups.
  BehaviorSequences.clear();
  const cfg::TbBattleBossAction& table = Tables().TbBattleBossAction;
  for (const int actionId : _actionIds) {
    const cfg::BattleBossAction* row = table.GetOrDefault(actionId);
    if (!row) {
      Log::Warning("monster group {} names the action {}, which TbBattleBossAction lacks", SpecId, actionId);
      continue;
    }
    std::shared_ptr<BattleAction> action;
    try {
      action = std::make_shared<BattleAction>(*row);
    } catch (const Error& error) {
      // Only Error is caught, so an unreadable row costs the enemy one action; any other exception
      // leaves the method.
      Log::Warning("monster group {} skips the action {}: {}", SpecId, actionId, error.what());
      continue;
    }
    // A group gets its first action as soon as it is made, so none is empty and the last action of
    // the last group can be read.
    const int previousOrder = BehaviorSequences.empty() ? 0 : BehaviorSequences.back().back()->Order;
    // Only neighbours are compared, so an order that returns later opens another group: 1, 1, 2,
    // 0, 0, 1 become {1, 1}, {2}, {0}, {0}, {1}. Skipped actions do not separate their neighbours.
    if (BehaviorSequences.empty() || previousOrder == 0 || previousOrder != action->Order) {
      BehaviorSequences.emplace_back();
    }
    BehaviorSequences.back().push_back(std::move(action));
  }
}

}  // namespace velmarsk
