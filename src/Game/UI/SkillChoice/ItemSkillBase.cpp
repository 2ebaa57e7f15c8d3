/*
 * Fills a skill cell from its table row and keeps the id and level beside the texts that show
 * them.
 */
#include "Game/UI/SkillChoice/ItemSkillBase.h"

#include <fmt/format.h>

#include "Core/Text/LocalManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void ItemSkillBase::Init(int skillId) {
  SkillID = skillId;
  const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[skillId];
  if (!row.Icon.empty()) {
    UITools::SetIconSprite(_icon, fmt::format("{}{}", ResPath::BattleIconPath, row.Icon));
  }
  _nameText->SetText(LocalManager::GetText(row.Name));
  // Init puts the level back to 1, so a higher level has to be set with UpdateLevel afterwards.
  UpdateLevel(1);
}

void ItemSkillBase::UpdateLevel(int level) {
  Level = level;
  _levelText->SetText(fmt::format("Lv.{}", level));
}

}  // namespace velmarsk
