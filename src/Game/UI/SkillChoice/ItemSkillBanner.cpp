/*
 * Hands its private Init to the view's action, so code that holds only the view can fill a damage
 * row by skill id, damage and share.
 */
#include "Game/UI/SkillChoice/ItemSkillBanner.h"

#include <fmt/format.h>

#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void ItemSkillBanner::OnBase() {
  _view->Init = {this, &ItemSkillBanner::Init};
}

void ItemSkillBanner::Init(int skillId, int damage, float ratio) {
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[skillId];
  // A skill without an icon leaves the sprite already in the row.
  if (!row.Icon.empty()) {
    _view->_skillIcon->sprite =
        LoadManager::Instance().Load<Sprite>(fmt::format("{}{}", ResPath::BattleIconPath, row.Icon));
  }
  _view->_skillNameText->SetText(LocalManager::GetText(row.Name));
  _view->_skillDamageText->SetText(UITools::GetResItemNumShow(damage));
  SetRatio(ratio);
}

// A ratio of 0.125 is written as 12.50% and fills an eighth of the bar; the value is not clamped
// here.
void ItemSkillBanner::SetRatio(float ratio) {
  _view->_ratio = ratio;
  _view->_ratioText->SetText(fmt::format("{:.2f}%", ratio * 100));
  _view->_filledImage->fillAmount = ratio;
}

}  // namespace velmarsk
