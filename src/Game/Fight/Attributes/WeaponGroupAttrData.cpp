/*
 * Builds up the modifiers and event triggers of one weapon group. InitOutsiderData seeds
 * SkillAttributeDataList from the lobby skill, then UpdateData merges a battle skill into that
 * list and into EventTriggerList. Buffs go through AddOneSkillAttributeData and
 * ReduceSkillAttributeData on the same list, so lookups see lobby, skill and buff values already
 * summed. Triggers are matched by the group of their table row, which is the id of the base row
 * that must have been taken first.
 */
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"

#include <algorithm>

#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Skill/PlayerSkillController.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;
using FightConst::PlayerWeaponSkillId;

/// A row of Attributes: code and value, and for a weapon group perhaps a second code and value.
constexpr size_t kRowWithExtra = 4;

// The two constant groups are tested before the table scan, so a table row that names either of
// them has no effect. Otherwise the first row with the group wins, and a group without a row gives
// NONE.
PlayerWeaponSkillId PlayerSkillOfGroup(int group) {
  if (group == WeaponGroupAttrData::kFireBallBlastGroup) {
    return PlayerWeaponSkillId::FireBall;
  }
  if (group == WeaponGroupAttrData::kNoPlayerSkillGroup) {
    return PlayerWeaponSkillId::NONE;
  }
  for (const cfg::PlayerWeaponskill& skill : Tables().TBPlayerWeaponskill.DataList()) {
    if (skill.WeaponGroup == group) {
      return static_cast<PlayerWeaponSkillId>(skill.Id);
    }
  }
  return PlayerWeaponSkillId::NONE;
}

/// How an upgrade row changes the parameters of its base trigger.
void UpgradeParameters(EventTrigger& trigger, const cfg::BattleSkillTriggerNew& row) {
  // A chance or count is summed into the first parameter: a base of 2000 with an upgrade of 500
  // gives 2500. The list kinds form a union instead: {1, 2} upgraded by {2, 3} gives {1, 2, 3}.
  const std::string_view kind = row.TriggerType;
  if (kind == "Chances" || kind == "Times") {
    const int added = GameTool::ParseInt(row.TriggerPara);
    Tables().TbBattleSkillTriggerNew.EntryOf(row, trigger.TriggerParam, 0);  // Names the row of an empty base.
    trigger.TriggerParam[0] += added;
  } else if (kind == "TimersInterval" || kind == "MonsterType" || kind == "BuffID") {
    // This spelling differs from the "TimeInterval" that a base row uses, so such an upgrade changes only EventPara.
    for (const int value : GameTool::ConvertStringTo1DArray1(row.TriggerPara)) {
      if (std::ranges::find(trigger.TriggerParam, value) == trigger.TriggerParam.end()) {
        trigger.TriggerParam.push_back(value);
      }
    }
  }
}

}  // namespace

void WeaponGroupAttrData::InitOutsiderData() {
  const PlayerWeaponSkillId skillId = PlayerSkillOfGroup(WeaponGroupId);
  // Leaving here matters because NONE is -1 and must not reach the table lookup below.
  if (skillId == PlayerWeaponSkillId::NONE) {
    return;
  }
  if (WeaponAttribute::GetPlayerWeaponSkillLevel(skillId) <= 0) {
    return;
  }
  const cfg::TBPlayerWeaponskill& table = Tables().TBPlayerWeaponskill;
  const cfg::PlayerWeaponskill& skill = table.Get(static_cast<int>(skillId));
  const int level = PlayerSkillController::LevelOf(
      skill.Id, PlayerSkillController::TopLevel(skill, PlayerSkillController::ReadUpgradeCost()));
  if (level == 0) {
    return;  // The skill has no level to give.
  }
  const std::vector<int> codes = GameTool::ConvertStringTo1DArray1(skill.ShowAttribute);
  const GameTool::IntRows levels = GameTool::ConvertStringTo2DArray1(skill.UpgradeAttribute);
  // Levels count from 1 and rows from 0, so level 3 reads levels[2]. Column i of that row is the
  // value for codes[i].
  const std::vector<int>& values = levels[level - 1];  // TopLevel keeps it inside.
  for (ptrdiff_t i = 0; i < std::ssize(codes); ++i) {
    const float value = static_cast<float>(table.EntryOf(skill, values, i));
    // Appends without looking for an existing entry, unlike the merging methods below, so a second
    // run would list the codes twice.
    SkillAttributeDataList.emplace_back(static_cast<AttributeCode>(codes[i]), value);
  }
}

void WeaponGroupAttrData::UpdateData(const cfg::BattleSkillNew& skill) {
  UpdateSkillAttributeData(skill);
  UpdateEventTriggerData(&skill);
}

void WeaponGroupAttrData::UpdateSkillAttributeData(const cfg::BattleSkillNew& skill) {
  const cfg::TbBattleSkillNew& table = Tables().TbBattleSkillNew;
  _attributeCfgData = GameTool::ConvertStringTo2DArrayFast(skill.Attributes);
  // A row {5, 20} raises an entry of code 5 from 10 to 30, or starts one at 20 if the code is new.
  // The search runs on after a match, so several entries with the same code are all raised.
  for (const std::vector<int>& row : _attributeCfgData) {
    const auto code = static_cast<AttributeCode>(table.EntryOf(skill, row, 0));
    const auto value = static_cast<float>(table.EntryOf(skill, row, 1));
    // Guards the direct reads of row[2] and row[3] below; a row of two or three numbers counts as
    // having no extra pair.
    const bool hasExtra = row.size() >= kRowWithExtra;
    bool matched = false;
    for (SkillAttributeData& entry : SkillAttributeDataList) {
      if (entry.AttrCode != code) {
        continue;
      }
      matched = true;
      entry.AttrValue += value;
      if (hasExtra && entry.ExtraAttrCode == static_cast<AttributeCode>(row[2])) {
        entry.ExtraAttrValue += static_cast<float>(row[3]);
      }
    }
    if (!matched) {
      // The reference stays good because nothing else is appended before the next row; a later
      // append may move the entries.
      SkillAttributeData& entry = SkillAttributeDataList.emplace_back(code, value);
      if (hasExtra) {
        entry.ExtraAttrCode = static_cast<AttributeCode>(row[2]);
        entry.ExtraAttrValue = static_cast<float>(row[3]);
      }
    }
  }
}

void WeaponGroupAttrData::UpdateEventTriggerData(const cfg::BattleSkillNew* skill) {
  IsChangedEventList = false;
  if (!skill) {
    return;
  }
  // Order within TriggerID counts: an upgrade listed ahead of its base finds no trigger and is
  // skipped. An id without a table row is skipped too.
  for (const int id : GameTool::ConvertStringTo1DArray1(skill->TriggerID)) {
    const cfg::BattleSkillTriggerNew* row = Tables().TbBattleSkillTriggerNew.GetOrDefault(id);
    if (!row) {
      continue;
    }
    // Looked up afresh for each id, since the emplace_back below can move the list and leave an
    // older pointer dangling.
    EventTrigger* trigger = FindTrigger(row->Group);
    // A row whose Id equals its Group is a base. Row 100 of group 100 creates the trigger, row 101
    // of group 100 upgrades it, and meeting row 100 again changes nothing.
    if (row->Id == row->Group) {
      if (!trigger) {
        EventTriggerList.emplace_back(row->Id);
        IsChangedEventList = true;
      }
    } else if (trigger) {
      UpgradeParameters(*trigger, *row);
      // An upgrade's EventPara is a difference: base 1001 with an upgrade of 1 gives 1002, and 0
      // leaves it as it was.
      trigger->EventPara += row->EventPara;
      IsChangedEventList = true;
    }
  }
}

EventTrigger* WeaponGroupAttrData::FindTrigger(int id) {
  const auto found = std::ranges::find(EventTriggerList, id, &EventTrigger::Id);
  return found == EventTriggerList.end() ? nullptr : &*found;
}

void WeaponGroupAttrData::AddOneSkillAttributeData(const SkillAttributeData& modifier) {
  bool matched = false;
  for (SkillAttributeData& entry : SkillAttributeDataList) {
    if (entry.AttrCode == modifier.AttrCode) {
      matched = true;
      entry.AttrValue += modifier.AttrValue;
      if (entry.ExtraAttrCode == modifier.ExtraAttrCode) {
        entry.ExtraAttrValue += modifier.ExtraAttrValue;
      }
    }
  }
  if (!matched) {
    SkillAttributeDataList.push_back(modifier);  // A copy: the buff keeps its own to take back later.
  }
}

void WeaponGroupAttrData::ReduceSkillAttributeData(const SkillAttributeData& modifier) {
  for (SkillAttributeData& entry : SkillAttributeDataList) {
    if (entry.AttrCode == modifier.AttrCode) {
      entry.AttrValue -= modifier.AttrValue;
      return;
    }
  }
}

// Points into the list, so the result must not be kept across a call that may append to it.
const SkillAttributeData* WeaponGroupAttrData::GetSkillAttributeData(AttributeCode code) const {
  const auto found = std::ranges::find(SkillAttributeDataList, code, &SkillAttributeData::AttrCode);
  return found == SkillAttributeDataList.end() ? nullptr : &*found;
}

}  // namespace velmarsk
