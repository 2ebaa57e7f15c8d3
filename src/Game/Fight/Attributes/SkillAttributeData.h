#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/Fight/Attributes/AttributeCalculationStrategy.h"
#include "Game/Fight/Attributes/AttributeCode.h"

namespace cfg {
struct BattleAttribute;
}

namespace velmarsk {

/// One modifier of an attribute. The attribute's row says how it acts, so a code acts alike wherever it is applied.
class SkillAttributeData {
 public:
  /// Changes nothing and has no row; it is for containers to overwrite.
  SkillAttributeData() = default;
  /// Throws when the code has no row, or a ValueType of 0.
  SkillAttributeData(FightConst::AttributeCode code, float value);

  float GetCalculateValue() const { return AttrValue / static_cast<float>(ValueType); }
  float CalculateAttributeValue(float base) const { return CalculationStrategy->Calculate(base, GetCalculateValue()); }
  const cfg::BattleAttribute& GetCfg() const;

  FightConst::AttributeCode AttrCode{};
  /// As the tables write it, and the sum when several sources add to one code.
  float AttrValue = 0;
  /// What AttrValue is divided by.
  int ValueType = 1;
  /// An actor hands such a modifier on to its weapons.
  bool IsWeaponAttr = false;
  // A second modifier that weapon groups carry along. Nothing applies it.
  FightConst::AttributeCode ExtraAttrCode{};
  float ExtraAttrValue = 0;
  const IAttributeCalculationStrategy* CalculationStrategy = &StrategyOf(FightConst::AttributeCalculateTypeEnum::Add);

 private:
  static const IAttributeCalculationStrategy& StrategyOf(FightConst::AttributeCalculateTypeEnum type);
};

/// One summed modifier for each code.
using SkillAttributeMap = OrderedMap<FightConst::AttributeCode, SkillAttributeData>;

/// Adds to the code's modifier, which is made if there is none yet.
void AddAttribute(SkillAttributeMap& map, FightConst::AttributeCode code, float value);

}  // namespace velmarsk
