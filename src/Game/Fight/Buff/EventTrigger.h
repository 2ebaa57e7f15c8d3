#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Math.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleSkillTriggerNew;
}

namespace velmarsk {

class ICharacter;

/// The row's Type: whether it stands for a buff or an event. Nothing acts on it.
enum class EventTriggerSpecTypeEnum { None = 0, Buff = 1, Event = 2 };

/// A rule of TbBattleSkillTriggerNew that a weapon group carries: on a hit it may knock the target back, set off a
/// weapon or give a buff. Upgrades of the same trigger add to its numbers, so a group keeps one per base row.
class EventTrigger {
 public:
  /// A knock-back pushes this fast, for this long.
  static constexpr float kKnockBackSpeed = 100;
  static constexpr float kKnockBackSeconds = 0.1f;

  /// A row id that the table lacks gives a trigger with every field at its default. Throws when the row's BuffID
  /// holds a single number.
  explicit EventTrigger(int rowId);

  /// Whether this hit sets the trigger off: a chance per 10000, every n-th hit, or once per interval of battle time
  /// (milliseconds). Counts the hit. The other kinds never fire. Throws when the test has no parameter.
  bool IsCanTrigger();
  /// Sets the trigger off for a hit of `owner`'s weapon on `target` at `position`: a knock-back or a weapon, then the
  /// buff, each to the side that TargetType names.
  void TriggerOperate(const std::shared_ptr<ICharacter>& owner, Vec3 position,
                      const std::shared_ptr<ICharacter>& target);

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

 private:
  EventTriggerSpecTypeEnum _specType = EventTriggerSpecTypeEnum::None;
  /// Null for a row id that the table lacks.
  const cfg::BattleSkillTriggerNew* _cfgData = nullptr;
  /// Hits since the last firing of a Times trigger.
  int _triggerCount = 0;
  /// On the battle clock, in seconds.
  float _lastTriggerTime = 0;
};

}  // namespace velmarsk
