#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
class TextPlus;

/// One row of the skills page for a battle skill that the weapon skill grants from a level on.
class PlayerSkillItemBase : public ComponentBase {
 public:
  /// Shows the row for a weapon skill at `level`.
  void Init(int id, int unlockLevel, int level) {
    Id = id;
    UnlockLevel = unlockLevel;
    InitAction(level);
  }

  Ref<Text> UnlockLevelText;
  Ref<TextPlus> SkillDesc;
  /// Covers the row while the level is too low.
  Ref<GameObject> MaskLock;
  /// A TbBattleSkillNew id.
  int Id = 0;
  int UnlockLevel = 0;

  ActionOf<int> InitAction;

  TEMPLATE_FIELDS(PlayerSkillItemBase, ComponentBase, UnlockLevelText, SkillDesc, MaskLock)
};

}  // namespace velmarsk
