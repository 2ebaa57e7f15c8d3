#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// A group of weapon captions that a template may lay out; nothing fills them.
class BattleSkillModuleBase : public ComponentBase {
 public:
  std::vector<Ref<Text>> weaponTexts;

  TEMPLATE_FIELDS(BattleSkillModuleBase, ComponentBase, weaponTexts)
};

/// Binds its module and adds nothing.
class BattleSkillModuleLogic : public LogicOf<BattleSkillModuleBase> {};

}  // namespace velmarsk
