/*
 * Turns a trigger row into typed fields, decides whether a hit fires it, and carries out the
 * result. IsCanTrigger and TriggerOperate are separate steps: the first holds the hit count and
 * the last firing time, the second acts without testing them. An event and a buff are independent,
 * so one firing may do both, either or neither.
 */
#include "Game/Fight/Buff/EventTrigger.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

// Spelling must match exactly. Text that isn't listed gives None, a kind that IsCanTrigger
// refuses.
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

// With None neither side is chosen, so TriggerOperate has no effect.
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
    // Id stays 0 and the trigger type keeps its zero value.
    return;
  }
  const cfg::BattleSkillTriggerNew& row = *found;
  Id = row.Id;
  TriggerType = ParseTriggerType(row.TriggerType);
  TriggerParam = GameTool::ConvertStringTo1DArray1(row.TriggerPara);
  TargetType = ParseTargetType(row.TargetType);
  EventType = ParseEventType(row.EventType);
  EventPara = row.EventPara;
  // BuffID holds the buff's id, then its layers: a pair of 301 and 2 gives buff 301 with 2 layers.
  if (!row.BuffID.empty()) {
    const std::vector<int> buff = GameTool::ConvertStringTo1DArray1(row.BuffID);
    BuffId = table.EntryOf(row, buff, 0);
    InitLayer = table.EntryOf(row, buff, 1);
  }
}

bool EventTrigger::IsCanTrigger() {
  // Leaving before the parameter check lets MonsterType and OwnerBuff triggers have an empty list
  // without an error.
  if (TriggerType != EventAndBuffTriggerTypeEnum::Chance && TriggerType != EventAndBuffTriggerTypeEnum::Times &&
      TriggerType != EventAndBuffTriggerTypeEnum::TimeInterval) {
    return false;
  }
  if (TriggerParam.empty()) {
    throw Error("TbBattleSkillTriggerNew {}: TriggerPara is empty", Id);
  }
  const int parameter = TriggerParam.front();
  switch (TriggerType) {
    case EventAndBuffTriggerTypeEnum::Chance:
      return Random::Shared().Range(0, 10000) <= parameter;
    case EventAndBuffTriggerTypeEnum::Times:
      // The count rises before the comparison, so a parameter of 3 fires on the 3rd and 6th calls,
      // and 1 or less on each call. Ask once per hit, or the count runs ahead.
      if (++_triggerCount >= parameter) {
        _triggerCount = 0;
        return true;
      }
      return false;
    default: {
      const float now = FightTimerManager::ElapsedTime();
      // With 2000 a firing at 5.0 s blocks the trigger until 7.0 s; refused calls don't move that
      // point. The last time starts at 0, so the first firing also waits until the clock reads 2.0
      // s.
      if (now - _lastTriggerTime >= static_cast<float>(parameter) / 1000.0f) {
        _lastTriggerTime = now;
        return true;
      }
      return false;
    }
  }
}

void EventTrigger::TriggerOperate(const std::shared_ptr<ICharacter>& owner, Vec3 position,
                                  const std::shared_ptr<ICharacter>& target) {
  if (!owner) {
    return;
  }
  const bool toSelf = TargetType == EventAndBuffTriggerTargetTypeEnum::Self;
  const bool toEnemy = TargetType == EventAndBuffTriggerTargetTypeEnum::Enemy;
  if (EventType == EventTypeEnum::KnockBack) {
    // A target without attributes isn't taken for a boss and can be pushed.
    const bool isBoss =
        target && target->GetCharacterAttr() && target->GetCharacterAttr()->Type() == CharacterType::Boss;
    if (toEnemy && target && !isBoss) {
      const Vec3 from = owner->GetGameObject() ? owner->GetGameObject()->Position() : Vec3(0);
      // The push runs from the owner towards the hit position; an owner without a view object
      // counts as standing at the origin.
      target->ChangeCustomMoveType(Normalized(position - from), kKnockBackSpeed);
      // A weak pointer, so the pending timer doesn't keep a removed actor alive. If it is gone or
      // killed by then, its movement is left alone.
      const std::weak_ptr<ICharacter> pushed = target;
      FightTimerManager::Register(kKnockBackSeconds,
                                  {target.get(),
                                   [pushed] {
                                     const std::shared_ptr<ICharacter> actor = pushed.lock();
                                     if (actor && !actor->BeKilled) {
                                       actor->ChangeCustomMoveType(Vec3(0), 0);
                                     }
                                   }},
                                  1);
    }
  } else if (EventType == EventTypeEnum::TriggerWeapon) {
    if (toSelf) {
      owner->TriggerWeapon(EventPara, position, target, true);
    } else if (toEnemy && target) {
      target->TriggerWeapon(EventPara, position, target, true);
    }
  }
  // Reached whatever the event was, so a row without an event can still give a buff.
  if (BuffId <= 0) {
    return;
  }
  const std::shared_ptr<ICharacter> receiver = toSelf ? owner : toEnemy ? target : nullptr;
  if (!receiver) {
    return;
  }
  static const std::vector<BuffModify> kNoModifies;
  // The modifiers are the owner's even when the enemy receives the buff, because the owner is its
  // caster. Without an entry the shared empty list is passed.
  const std::vector<BuffModify>* modifies = owner->BuffModifyMap.Find(BuffId);
  receiver->AddBattleBuff(BuffId, InitLayer, owner, modifies ? *modifies : kNoModifies);
}

}  // namespace velmarsk
