#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Buff/BuffModify.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleSkillBuffNew;
}

namespace velmarsk {

class ICharacter;

/// A timed state on one actor, from a row of TbBattleSkillBuffNew: an attribute modifier, a special state (frozen,
/// bleeding, unharmed), layers, a duration and, for an interval buff, a period at which it applies again. A battle
/// timer ticks it every 0.1 s, so it stands still while the battle is paused.
///
/// Kept by the target's attributes; it knows its target and caster by weak_ptr.
class BaseBattleBuff : public Tracked, public std::enable_shared_from_this<BaseBattleBuff> {
 public:
  /// Seconds between two ticks.
  static constexpr float kTickSeconds = 0.1f;

  /// Reads the row; an id without one leaves every table field at its default, so the buff ends at its first tick.
  BaseBattleBuff(int buffId, int initLayer);
  /// Ends the tick.
  ~BaseBattleBuff() override;

  void SetTarget(std::weak_ptr<ICharacter> target) { _target = std::move(target); }
  void SetCaster(std::weak_ptr<ICharacter> caster) { _caster = std::move(caster); }
  std::shared_ptr<ICharacter> GetCaster() const { return _caster.lock(); }
  std::shared_ptr<ICharacter> GetTarget() const { return _target.lock(); }

  /// Applies the caster's modifiers in order: more layers, a stronger modifier, a longer time.
  void UpdateBuffModify(const std::vector<BuffModify>& buffModifies);
  void UpdateBuffModify(const BuffModify& buffModify);
  /// Applies the buff, takes its initial layers and starts its tick.
  void FirstApplyBuff();
  /// The target adds the modifier and the special state, which bleeds at once.
  void ApplyBuff();
  /// Every 0.1 s of battle time: the time left, and the next application of an interval buff.
  void OnTimer();
  /// Layers to 0 remove the buff; otherwise the bleed and the modifier follow the count.
  void AddOverlayCount(int n);
  void ResetDuration(double seconds);
  /// Ends the buff: its tick stops and the target takes back its state and modifier.
  void RemoveBuff();
  bool IsExcludeBuff(int id) const;
  void RecycleTimer();
  bool IsCanOverlay() const { return CurOverlay < OverlayMax; }

  int BuffId = 0;
  /// The tint that a frame-animated enemy shows while the buff lasts, 1 to 4; 0 for none.
  int EffColor = 0;
  FightConst::EffectConditionTypeEnum EffectConditionType = FightConst::EffectConditionTypeEnum::None;
  /// The interval in milliseconds, or the weapon group (below 0 for every group).
  float ConditionNumber = 0;
  int CurOverlay = 0;
  int InitOverlay = 0;
  int OverlayMax = 0;
  /// Seconds.
  double Duration = 0;
  /// The modifier, if the row names an attribute code. Its value is the one-layer value times the layers (the initial
  /// layers until the first application has taken them), so the target adds and takes back the whole of it.
  std::optional<velmarsk::SkillAttributeData> SkillAttributeData;
  FightConst::BuffStateType SpecialStateType = FightConst::BuffStateType::None;
  /// The bleed's share per 10000 of the caster's attack, times the layers after a change of layers.
  int StatePara1 = 0;
  std::string StatePara2;

 private:
  int _baseOverLayMax = 0;
  double _baseDuration = 0;
  /// The modifier's one-layer value in the table.
  int _attValue = 0;
  /// The one-layer value with the caster's modifiers.
  float _layerValue = 0;
  /// Sets the modifier's value for the current layers.
  void ScaleModifierToLayers();
  std::vector<int> _excludeBuff;
  std::weak_ptr<ICharacter> _caster;
  std::weak_ptr<ICharacter> _target;
  /// Owned by the tables; null for an id without a row.
  const cfg::BattleSkillBuffNew* _cfg = nullptr;
  /// -1 when the duration is 0 or less, and after removal.
  double _leftDuration = -1;
  /// 0 for none.
  int _timerId = 0;
  /// Seconds since the last application of an interval buff.
  float _aliveTime = 0;
};

}  // namespace velmarsk
