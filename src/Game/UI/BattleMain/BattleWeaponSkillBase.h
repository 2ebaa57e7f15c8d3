#pragma once

#include "Game/UI/BattleMain/BattleWeaponSkillSimpleBase.h"

namespace velmarsk {

/// A weapon cell that can be tapped, with a marker for a weapon that can be upgraded.
class BattleWeaponSkillBase : public BattleWeaponSkillSimpleBase {
 public:
  void OnClick() { OnClickAction(); }

  Ref<GameObject> CanUpgradeImg;
  Action OnClickAction;

  TEMPLATE_FIELDS(BattleWeaponSkillBase, BattleWeaponSkillSimpleBase, CanUpgradeImg, OnClick)
};

}  // namespace velmarsk
