/*
 * Fills a tappable weapon cell from a weapon, from the same weapon one quality lower, or from a
 * bare icon and quality. Frame and count come from BattleWeaponSkillSimple, and a tap emits the
 * cell itself with BattleWeaponSkillClick.
 */
#include "Game/UI/BattleMain/BattleWeaponSkill.h"

#include "Core/Event/EventCenter.h"
#include "Data/Rows/BattleSkills.h"
#include "Engine/UI/Image.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void BattleWeaponSkill::OnBase() {
  BattleWeaponSkillSimple::OnBase();
  _view->OnClickAction = {this, &BattleWeaponSkill::OnClick};
}

void BattleWeaponSkill::OnClick() {
  EventCenter::Instance().Emit<Ref<BattleWeaponSkill>>(EventId::BattleWeaponSkillClick, this);
}

void BattleWeaponSkill::Init(const std::shared_ptr<AbstractWeapon>& weapon) {
  UITools::SetIconSprite(_view->Icon, weapon->Icon);
  const cfg::BattleWeaponNew& row = Tables().TbBattleWeaponNew[weapon->GetWeaponAttr()->WeaponId];
  WeaponId = row.WeaponId;
  // The group has to be set before RefreshNum, which counts the role's item skills by it.
  WeaponGroup = row.Group;
  SetQualityFrame(row.WeaponQuality);
  Pos = weapon->PosNumber;
  RefreshNum();
}

void BattleWeaponSkill::InitPreLevel(const std::shared_ptr<AbstractWeapon>& weapon) {
  UITools::SetIconSprite(_view->Icon, weapon->Icon);
  const cfg::BattleWeaponNew& row = Tables().TbBattleWeaponNew[weapon->GetWeaponAttr()->WeaponId];
  WeaponId = row.WeaponId;
  // The quality below the lowest has no frame; the template's stays.
  if (row.WeaponQuality > 1) {
    SetQualityFrame(row.WeaponQuality - 1);
  }
  Pos = weapon->PosNumber;
}

void BattleWeaponSkill::InitOtherSkillItem(std::string_view iconPath, int quality) {
  UITools::SetIconSprite(_view->Icon, iconPath);
  SetQualityFrame(quality);
  // Slots count from 1, so -1 matches none of them.
  Pos = -1;
}

Vec3 BattleWeaponSkill::GetCenterPosition() const {
  const GameObject& icon = _view->Icon->Object();
  Vec3 position = icon.Position();
  // Half the width takes the middle to the left edge, if the icon's position is its middle: 80
  // wide at x = 200 gives 160.
  position.x -= icon.GetRect().WorldBounds().Width() / 2;
  return position;
}

void BattleWeaponSkill::SetCanMergeState(bool canMerge) {
  // The marker is optional in the template.
  if (_view->CanUpgradeImg) {
    _view->CanUpgradeImg->SetActive(canMerge);
  }
}

}  // namespace velmarsk
