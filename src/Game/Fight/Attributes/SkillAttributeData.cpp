/*
 * Turns an attribute code and a table value into a modifier that knows its own arithmetic, taken
 * from the code's TbBattleAttribute row, and sums the modifiers that share a code.
 */
#include "Game/Fight/Attributes/SkillAttributeData.h"

#include "Engine/Base/Error.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

using CalculateType = FightConst::AttributeCalculateTypeEnum;

// A text other than the three tested here, an empty one included, means multiply.
CalculateType ParseCalculateType(std::string_view text) {
  if (text == "div") {
    return CalculateType::Divide;
  }
  if (text == "add") {
    return CalculateType::Add;
  }
  return text == "sub" ? CalculateType::Sub : CalculateType::Multiply;
}

}  // namespace

SkillAttributeData::SkillAttributeData(FightConst::AttributeCode code, float value) : AttrCode(code), AttrValue(value) {
  const cfg::BattleAttribute& row = GetCfg();
  // A ValueType of 0 makes the value infinite; whoever applies it skips it.
  ValueType = row.ValueType;
  IsWeaponAttr = row.AttrType == 1;
  CalculationStrategy = &StrategyOf(ParseCalculateType(row.CalculateType));
}

const cfg::BattleAttribute& SkillAttributeData::GetCfg() const {
  return Tables().TbBattleAttribute[static_cast<int>(AttrCode)];
}

// The strategies are static, so the pointer that a modifier keeps stays valid and its copies can
// share it.
const IAttributeCalculationStrategy& SkillAttributeData::StrategyOf(CalculateType type) {
  static constexpr MultiplyStrategy kMultiply;
  static constexpr DivideStrategy kDivide;
  static constexpr AddStrategy kAdd;
  static constexpr SubStrategy kSub;
  switch (type) {
    case CalculateType::Divide:
      return kDivide;
    case CalculateType::Add:
      return kAdd;
    case CalculateType::Sub:
      return kSub;
    default:
      return kMultiply;
  }
}

// Only the value grows: 500 and then 300 for one code leave a single modifier of 800, whose
// strategy and ValueType stay as first read.
void AddAttribute(SkillAttributeMap& map, FightConst::AttributeCode code, float value) {
  if (SkillAttributeData* held = map.Find(code)) {
    held->AttrValue += value;
  } else {
    map[code] = SkillAttributeData(code, value);
  }
}

}  // namespace velmarsk
