#pragma once

#include <string_view>

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemBattleSkill;

/// A panel of three plain skill cards, filled with sample texts when it starts.
class SkillSel : public BaseUI {
 public:
  /// Fills card 1, 2 or 3; any other number is ignored.
  void SetSkillItemData(int item, std::string_view name, std::string_view description, std::string_view type,
                        std::string_view iconPath);

  Ref<ItemBattleSkill> skillItem1;
  Ref<ItemBattleSkill> skillItem2;
  Ref<ItemBattleSkill> skillItem3;

 protected:
  void OnStart() override;

  TEMPLATE_FIELDS(SkillSel, BaseUI, skillItem1, skillItem2, skillItem3)
};

}  // namespace velmarsk
