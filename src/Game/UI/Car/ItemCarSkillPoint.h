#pragma once

#include "Game/UI/Car/ItemCarSkillPointBase.h"

namespace velmarsk {

/// Fills, empties or hides a level pip.
class ItemCarSkillPoint : public LogicOf<ItemCarSkillPointBase> {
 public:
  enum class PointState { Hide = 0, Down = 1, On = 2 };

  /// Makes a row of `maxLevel` pips out of the first of `points`, and fills `level` of them.
  static void ShowLevel(std::vector<Ref<ItemCarSkillPointBase>>& points, int level, int maxLevel);

  void Init(PointState state) const { RefreshUI(state); }
  void RefreshUI(PointState state) const;
  void SetParent(Ref<GameObject> parent) const;
};

}  // namespace velmarsk
