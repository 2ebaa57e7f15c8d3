#pragma once

#include <memory>
#include <string_view>

#include "Game/UI/BattleMain/BattleWeaponSkillBase.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimple.h"

namespace velmarsk {

/// A weapon cell of the skill choice: the weapon's icon, frame and item-skill count, without a cooldown. It keeps
/// hearing the taken skills, so its count follows a take at once.
class BattleWeaponSkill : public LogicOf<BattleWeaponSkillBase, BattleWeaponSkillSimple> {
 public:
  void OnBase() override;

  void Init(const std::shared_ptr<AbstractWeapon>& weapon);
  /// As Init, with the frame of the quality below and neither group nor count: the weapon before its upgrade.
  void InitPreLevel(const std::shared_ptr<AbstractWeapon>& weapon);
  /// Something other than a weapon, in the look of a cell.
  void InitOtherSkillItem(std::string_view iconPath, int quality);
  /// The world point at the left edge of the icon's middle.
  Vec3 GetCenterPosition() const;
  Ref<GameObject> GetTransform() const { return &_view->Object(); }
  void SetCanMergeState(bool canMerge);

 private:
  void OnClick();
};

}  // namespace velmarsk
