#pragma once

#include "Game/UI/BattleMain/BattleWeaponSkillSimpleBase.h"

namespace velmarsk {

/// A weapon cell that can be tapped, with a marker for a weapon that can be upgraded.
class BattleWeaponSkillBase : public BattleWeaponSkillSimpleBase {
 public:
  void OnClick() { _OnClick(); }

  Ref<GameObject> CanUpgradeImg;
  Action _OnClick;

  TEMPLATE_FIELDS(BattleWeaponSkillBase, BattleWeaponSkillSimpleBase, CanUpgradeImg, OnClick)
};

}  // namespace velmarsk
