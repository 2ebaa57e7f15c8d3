#pragma once

#include <vector>

#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Buff/EventTrigger.h"
#include "Game/Tools/GameToolCells.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

/// What the chosen battle skills and the player's lobby levels give one weapon group: one summed modifier per code,
/// and one trigger per base trigger row. Every weapon of the group takes it over.
class WeaponGroupAttrData {
 public:
  /// The group whose modifiers the lobby's second skill sets, whatever the skill table says; and one that has none.
  static constexpr int kFireBallBlastGroup = 122;
  static constexpr int kNoPlayerSkillGroup = 1111;

  explicit WeaponGroupAttrData(int weaponGroupId) : WeaponGroupId(weaponGroupId) {}

  /// Adds the modifiers of the group's lobby weapon skill at its stored level. Once, right after creation. A stored
  /// level beyond the skill's last row counts as the last.
  void InitOutsiderData();
  void UpdateData(const cfg::BattleSkillNew& skill);
  /// For a buff that strengthens the group: adds to the entry of its code, or else the group takes a copy.
  void AddOneSkillAttributeData(const SkillAttributeData& modifier);
  /// For the buff's end: takes its value back from the entry of its code.
  void ReduceSkillAttributeData(const SkillAttributeData& modifier);
  /// Null when the group has none of that code.
  const SkillAttributeData* GetSkillAttributeData(FightConst::AttributeCode code) const;

  const int WeaponGroupId;
  std::vector<SkillAttributeData> SkillAttributeDataList;
  std::vector<EventTrigger> EventTriggerList;
  /// Whether the triggers changed since the weapons last took them. They clear it.
  bool IsChangedEventList = false;

 private:
  void UpdateSkillAttributeData(const cfg::BattleSkillNew& skill);
  void UpdateEventTriggerData(const cfg::BattleSkillNew* skill);
  EventTrigger* FindTrigger(int id);

  /// The last Attributes read.
  GameTool::IntRows _attributeCfgData;
};

}  // namespace velmarsk
