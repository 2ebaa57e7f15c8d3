#include "Game/Fight/Buff/EventTrigger.h"

#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

EventAndBuffTriggerTypeEnum ParseTriggerType(std::string_view text) {
  if (text == "Chances") {
    return EventAndBuffTriggerTypeEnum::Chance;
  }
  if (text == "Times") {
    return EventAndBuffTriggerTypeEnum::Times;
  }
  if (text == "MonsterType") {
    return EventAndBuffTriggerTypeEnum::MonsterType;
  }
  if (text == "BuffID") {
    return EventAndBuffTriggerTypeEnum::OwnerBuff;
  }
  return text == "TimeInterval" ? EventAndBuffTriggerTypeEnum::TimeInterval : EventAndBuffTriggerTypeEnum::None;
}

EventAndBuffTriggerTargetTypeEnum ParseTargetType(std::string_view text) {
  if (text == "Self") {
    return EventAndBuffTriggerTargetTypeEnum::Self;
  }
  return text == "Enemy" ? EventAndBuffTriggerTargetTypeEnum::Enemy : EventAndBuffTriggerTargetTypeEnum::None;
}

EventTypeEnum ParseEventType(std::string_view text) {
  if (text == "BeatBack") {
    return EventTypeEnum::KnockBack;
  }
  return text == "Weapon" ? EventTypeEnum::TriggerWeapon : EventTypeEnum::None;
}

}  // namespace

EventTrigger::EventTrigger(int rowId) {
  const cfg::TbBattleSkillTriggerNew& table = Tables().TbBattleSkillTriggerNew;
  const cfg::BattleSkillTriggerNew* found = table.GetOrDefault(rowId);
  if (!found) {
    return;
  }
  const cfg::BattleSkillTriggerNew& row = *found;
  Id = row.Id;
  TriggerType = ParseTriggerType(row.TriggerType);
  TriggerParam = GameTool::ConvertStringTo1DArray1(row.TriggerPara);
  TargetType = ParseTargetType(row.TargetType);
  EventType = ParseEventType(row.EventType);
  EventPara = row.EventPara;
  if (!row.BuffID.empty()) {
    const std::vector<int> buff = GameTool::ConvertStringTo1DArray1(row.BuffID);
    BuffId = table.EntryOf(row, buff, 0);
    InitLayer = table.EntryOf(row, buff, 1);
  }
}

}  // namespace velmarsk
