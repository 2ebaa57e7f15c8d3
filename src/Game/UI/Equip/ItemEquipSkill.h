#pragma once

#include "Game/UI/Equip/ItemEquipSkillBase.h"

namespace velmarsk {

/// Fills a skill row of the detail window.
class ItemEquipSkill : public LogicOf<ItemEquipSkillBase> {
 public:
  void OnBase() override;

  void Init(const EquipSkill& skill);

  /// The skill's text, with the values of its buffs.
  static void ShowDesc(TextPlus& text, const cfg::EquipSkill& row);
};

}  // namespace velmarsk
