#pragma once

#include <vector>

#include "Game/Fight/FightConst.h"

namespace velmarsk {

/// A rule of TbBattleSkillTriggerNew that a weapon group carries: on a hit it may knock the target back, set off a
/// weapon or give a buff. Upgrades of the same trigger add to its numbers, so a group keeps one per base row.
class EventTrigger {
 public:
  /// A row id that the table lacks gives a trigger with every field at its default. Throws when the row's BuffID
  /// holds a single number.
  explicit EventTrigger(int rowId);

  int Id = 0;
  FightConst::EventAndBuffTriggerTypeEnum TriggerType{};
  /// The first is what the test compares with.
  std::vector<int> TriggerParam;
  FightConst::EventAndBuffTriggerTargetTypeEnum TargetType{};
  FightConst::EventTypeEnum EventType{};
  /// The weapon that a TriggerWeapon event sets off.
  int EventPara = 0;
  /// The buff that the trigger gives, and its layers; 0 for none.
  int BuffId = 0;
  int InitLayer = 0;
};

}  // namespace velmarsk
