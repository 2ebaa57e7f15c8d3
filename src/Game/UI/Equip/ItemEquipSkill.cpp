/*
 * Fills one skill row: the mark depends on the skill's quality and on whether it is in force, and
 * the text on its buffs. ShowDesc is static and needs no row view, so other screens can fill their
 * own text with it.
 */
#include "Game/UI/Equip/ItemEquipSkill.h"

#include <fmt/format.h>

#include "Core/Text/TextPlus.h"
#include "Data/Rows/Equipment.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void ItemEquipSkill::OnBase() {
  _view->_init = {this, &ItemEquipSkill::Init};
}

void ItemEquipSkill::Init(const EquipSkill& skill) {
  const cfg::EquipSkill& row = *skill.Skill;
  const cfg::CommonQuality& quality = Tables().TbCommonQuality.Require(QualityGroup::EquipmentSkill, row.Qual);
  // The mark of a skill already in force is the one whose name ends in "_lock".
  const std::string mark = skill.IsLock ? quality.ImgAdd : quality.ImgAdd + "_lock";
  UITools::SetIconSprite(_view->_skillQualityImage, fmt::format("{}{}", ResPath::EquipIconPath, mark));

  ShowDesc(*_view->_textDesc, row);
}

void ItemEquipSkill::ShowDesc(TextPlus& text, const cfg::EquipSkill& row) {
  // Old values have to go first, or a text filled twice would keep the earlier skill's numbers
  // ahead of the new ones.
  text.Params.clear();
  if (!row.Buff.empty()) {
    for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row.Buff)) {
      // Each entry gives one parameter, in the order of the row: two pairs give two values, while
      // an entry of three numbers throws.
      if (entry.size() != 2) {
        throw Error("the equipment skill {}|{} has a buff '{}' that is no id and value", row.EquipId, row.Qual,
                    row.Buff);
      }
      text.Params.push_back(UITools::GetBuffNum(entry[0], entry[1], BuffTable::EffectBuff));
    }
  }
  text.SetText(row.Desc);
}

}  // namespace velmarsk
