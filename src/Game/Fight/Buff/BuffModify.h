#pragma once

#include "Game/Fight/FightConst.h"

namespace velmarsk {

/// A change that a battle skill makes to a buff before the buff is cast: more layers, a stronger modifier or a longer
/// time. The caster keeps them by buff id; amounts of the same buff and kind add up.
struct BuffModify {
  BuffModify() = default;
  BuffModify(int buffId, FightConst::BuffModifyTypeEnum type, int para) : BuffId(buffId), Type(type), Para(para) {}

  int BuffId = 0;
  FightConst::BuffModifyTypeEnum Type = FightConst::BuffModifyTypeEnum::None;
  /// Layers, a raw attribute value, or milliseconds.
  int Para = 0;
};

}  // namespace velmarsk
