/*
 * Runs one buff from its table row to its removal. The constructor turns the row into fields,
 * UpdateBuffModify adjusts them, and FirstApplyBuff hands the buff to its target and starts the
 * timer. From then on OnTimer counts down, reapplies interval buffs and ends in RemoveBuff. The
 * modifier's value is kept as one-layer value times layers, so changes to either go through
 * ScaleModifierToLayers.
 */
#include "Game/Fight/Buff/BaseBattleBuff.h"

#include <algorithm>

#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

// The text must match exactly; an empty or different one means the buff has no condition.
EffectConditionTypeEnum ParseCondition(std::string_view text) {
  if (text == "1") {
    return EffectConditionTypeEnum::HealthMoreThan;
  }
  if (text == "2") {
    return EffectConditionTypeEnum::HealthLessThan;
  }
  if (text == "3") {
    return EffectConditionTypeEnum::Interval;
  }
  return text == "4" ? EffectConditionTypeEnum::WeaponGroup : EffectConditionTypeEnum::None;
}

BuffStateType ParseSpecialState(int value) {
  switch (value) {
    case 1:
      return BuffStateType::Freeze;
    case 2:
      return BuffStateType::Bleed;
    case 5:
      return BuffStateType::UnBeDamage;
    default:
      return BuffStateType::None;
  }
}

}  // namespace

BaseBattleBuff::BaseBattleBuff(int buffId, int initLayer) : BuffId(buffId), InitOverlay(initLayer) {
  _cfg = Tables().TbBattleSkillBuffNew.GetOrDefault(buffId);
  if (!_cfg) {
    return;
  }
  const cfg::BattleSkillBuffNew& row = *_cfg;
  EffColor = row.EffColour;
  EffectConditionType = ParseCondition(row.EffectCondition);
  ConditionNumber = static_cast<float>(row.ConditionNum);
  OverlayMax = _baseOverLayMax = row.LayerLimit;
  // The row holds milliseconds and the field seconds: 5000 becomes 5.0.
  Duration = _baseDuration = static_cast<double>(row.Duration) / 1000.0;
  _attValue = row.StatusNum;
  _layerValue = static_cast<float>(_attValue);
  if (row.ModifyState > 0) {
    SkillAttributeData.emplace(static_cast<AttributeCode>(row.ModifyState), static_cast<float>(row.StatusNum));
    // CurOverlay is still 0 here, so the initial layers count: a StatusNum of 50 with 3 layers
    // gives 150. _layerValue has to be set first.
    ScaleModifierToLayers();
  }
  SpecialStateType = ParseSpecialState(row.SpecialBuff);
  StatePara1 = row.SpecialParam1;
  StatePara2 = row.SpecialParam2;
  _excludeBuff = GameTool::ConvertStringTo1DArray1(row.Exclude);
  _leftDuration = Duration > 0 ? Duration : -1;
}

BaseBattleBuff::~BaseBattleBuff() {
  // The timer's callback holds a raw this, so it must not outlive the buff.
  RecycleTimer();
}

void BaseBattleBuff::UpdateBuffModify(const std::vector<BuffModify>& buffModifies) {
  for (const BuffModify& modify : buffModifies) {
    UpdateBuffModify(modify);
  }
}

void BaseBattleBuff::UpdateBuffModify(const BuffModify& buffModify) {
  switch (buffModify.Type) {
    case BuffModifyTypeEnum::BuffLayer:
      OverlayMax = _baseOverLayMax + buffModify.Para;
      break;
    case BuffModifyTypeEnum::BuffPara:
      if (SkillAttributeData) {
        // Starts from the table value, so a later change replaces an earlier one: 100 with a Para
        // of 20 gives 120 a layer, then a Para of 30 gives 130, not 150.
        _layerValue = static_cast<float>(_attValue + buffModify.Para);
        ScaleModifierToLayers();
      }
      break;
    case BuffModifyTypeEnum::BuffTime: {
      const double added = buffModify.Para / 1000.0;
      Duration = _baseDuration + added;
      // The time left shifts by the same amount: 2 s left and a Para of 1500 make 3.5 s.
      _leftDuration += added;
      break;
    }
    default:
      break;
  }
}

void BaseBattleBuff::FirstApplyBuff() {
  ApplyBuff();
  CurOverlay = InitOverlay;
  // A second call would otherwise leave the earlier timer running, and time would pass twice as
  // fast.
  RecycleTimer();
  _timerId = FightTimerManager::Register(kTickSeconds, {this, [this] { OnTimer(); }}, -1);
}

void BaseBattleBuff::ApplyBuff() {
  const std::shared_ptr<ICharacter> target = GetTarget();
  if (!target) {
    return;
  }
  target->ApplyBattleBuff(*this);
  target->AddSpecialTypeBuff(*this);
}

void BaseBattleBuff::OnTimer() {
  // RemoveBuff can make the target drop the last reference to this buff; the local pointer keeps
  // it alive until the method returns.
  const std::shared_ptr<BaseBattleBuff> keep = weak_from_this().lock();
  const std::shared_ptr<ICharacter> target = GetTarget();
  if (!target || target->BeKilled) {
    RecycleTimer();
    return;
  }
  // In double, as the time left is kept: a 5 s buff ends at its 51st tick.
  _leftDuration -= 0.1;
  // Tested before the interval, so the tick that ends a buff doesn't also apply it.
  if (_leftDuration <= 0) {
    RemoveBuff();
    return;
  }
  if (EffectConditionType == EffectConditionTypeEnum::Interval) {
    _aliveTime += kTickSeconds;
    // An interval comes due at the first tick that reaches it: 250 ms fires at the third tick,
    // about 0.3 s in.
    if (ConditionNumber / 1000.0f <= _aliveTime) {
      _aliveTime = 0;
      ApplyBuff();
    }
  }
}

void BaseBattleBuff::AddOverlayCount(int n) {
  CurOverlay += n;
  if (CurOverlay == 0) {
    RemoveBuff();
    return;
  }
  // Multiplies the table value, not the current StatePara1, so changes don't compound: 200 at 3
  // layers is 600, however the count got there.
  StatePara1 = (_cfg ? _cfg->SpecialParam1 : 0) * CurOverlay;
  ScaleModifierToLayers();
}

void BaseBattleBuff::ResetDuration(double seconds) {
  _leftDuration = seconds > 0 ? seconds : -1;
}

void BaseBattleBuff::RemoveBuff() {
  const std::shared_ptr<BaseBattleBuff> keep = weak_from_this().lock();
  _aliveTime = 0;
  _leftDuration = -1;
  // The modifier keeps its last value, which the target needs to take back the full amount.
  // Rescaling after this line would fall back to the initial layers.
  CurOverlay = 0;
  RecycleTimer();
  const std::shared_ptr<ICharacter> target = GetTarget();
  if (!target) {
    return;
  }
  if (target->GetCharacterAttr()) {
    target->GetCharacterAttr()->RemoveSpecialTypeBuff(*this);
  }
  target->RemoveBattleBuff(*this);
}

bool BaseBattleBuff::IsExcludeBuff(int id) const {
  return std::find(_excludeBuff.begin(), _excludeBuff.end(), id) != _excludeBuff.end();
}

// Clearing the id makes repeated calls harmless, as when the destructor follows RemoveBuff.
void BaseBattleBuff::RecycleTimer() {
  if (_timerId > 0) {
    FightTimerManager::ClearTimer(_timerId);
    _timerId = 0;
  }
}

void BaseBattleBuff::ScaleModifierToLayers() {
  if (SkillAttributeData) {
    // Before the first application CurOverlay is 0 and the initial layers stand in, with at least
    // one, so the modifier isn't scaled to nothing.
    const int layers = CurOverlay > 0 ? CurOverlay : std::max(InitOverlay, 1);
    SkillAttributeData->AttrValue = _layerValue * static_cast<float>(layers);
  }
}

}  // namespace velmarsk
