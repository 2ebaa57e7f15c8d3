#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

/// The view of the window that lists, during the skill choice, the item skills the role has taken and its attributes.
class BattleAttPopBase : public BaseUI {
 public:
  /// Makes `cell` one of the item skills.
  void AddItemOption(Ref<GameObject> cell);

  Ref<GameObject> SkillContent;
  Ref<GameObject> AttContent;
  /// Stands in for the item skills while there are none.
  Ref<GameObject> SkillEmpty;

  TEMPLATE_FIELDS(BattleAttPopBase, BaseUI, SkillContent, AttContent, SkillEmpty)
};

}  // namespace velmarsk
