/*
 * Fills in the role that the factory has put into the build parameter, then makes it the main
 * role. The view has to be bound before the skins are put on, and the battle skills are worked out
 * from the tables and the player's weapon skill levels before the first of them is added. A
 * missing parameter turns the steps into no-ops.
 */
#include "Game/Fight/Builder/RoleBuilder.h"

#include <vector>

#include "Engine/Base/Strings.h"
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Builder/BuilderAssets.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr int kStartingEquipment = 533;
constexpr int kWeaponSkillThresholds = 1011;

// Splits "12|7|30" into 12, 7 and 30. Empty text gives an empty list instead of one id parsed from
// an empty part.
std::vector<int> ParseIds(std::string_view text) {
  std::vector<int> ids;
  if (text.empty()) {
    return ids;
  }
  for (const std::string_view part : Split(text, '|')) {
    ids.push_back(GameTool::ParseInt(part));
  }
  return ids;
}

}  // namespace

void RoleBuilder::SetBuildParam(std::shared_ptr<CharacterBuildParam> param) {
  _buildParam = std::dynamic_pointer_cast<RoleBuildParam>(std::move(param));
}

void RoleBuilder::SetCharacterAttr() {
  if (!_buildParam || !_buildParam->NewCharacter) {
    return;
  }
  std::shared_ptr<RoleAttr> attr = Factory::GetAttrFactory().CreateRoleAttr();
  attr->AttrStrategy = std::make_unique<RoleAttrStrategy>();
  attr->SetLevelNow(_buildParam->Level);
  attr->SetRoleAttrWithId(_buildParam->SpecID);
  attr->GroupId = 0;
  _buildParam->NewCharacter->SetCharacterAttr(std::move(attr));
}

void RoleBuilder::LoadAsset() {
  if (!_buildParam || !_buildParam->NewCharacter) {
    return;
  }
  const std::string path = "Prefab/Fight/Role/" + _buildParam->AssetName;
  if (Ref<GameObject> obj = TakeCharacterObject(path, _buildParam->SpawnPosition)) {
    _buildParam->NewCharacter->SetGameObject(obj);
    // Sits inside the check because skins and weapon bone need the object just bound.
    _buildParam->NewCharacter->UserCharacterSkin(_buildParam->SkinNames, _buildParam->BoneName);
  }
}

void RoleBuilder::AddSkill() {
  if (!_buildParam || !_buildParam->NewCharacter) {
    return;
  }
  const cfg::Tables& tables = Tables();
  std::vector<int> skillIds;
  const int equipmentId = GameTool::GetDataConfig<int>(kStartingEquipment);
  skillIds.push_back(tables.TBEquipMain.Get(equipmentId).Weaponskill);

  const std::vector<int> thresholds = ParseIds(GameTool::DataConfigText(kWeaponSkillThresholds));
  for (const cfg::PlayerWeaponskill& row : tables.TBPlayerWeaponskill.DataList()) {
    const int level = WeaponAttribute::GetPlayerWeaponSkillLevel(static_cast<FightConst::PlayerWeaponSkillId>(row.Id));
    if (level == 0) {
      // Ends the whole walk, not just this row, so the table's order decides which skills can
      // count.
      break;
    }
    const std::vector<int> skills = ParseIds(row.Skill);
    if (skills.size() != thresholds.size()) {
      // Skills and thresholds are paired by index, so lists of unequal length cannot be matched.
      // Skills gathered from earlier rows are kept.
      break;
    }
    for (size_t i = 0; i < skills.size(); ++i) {
      // With thresholds 1|3|5, skills 10|11|12 and level 3, skills 10 and 11 are added and 12 is
      // not.
      if (thresholds[i] <= level) {
        skillIds.push_back(skills[i]);
      }
    }
  }
  for (const int skillId : skillIds) {
    _buildParam->NewCharacter->AddBattleSkill(tables.TbBattleSkillNew.Get(skillId));
  }
}

void RoleBuilder::AddCharacterSystem(FightManager& manager) {
  if (_buildParam) {
    manager.SetMainRole(std::dynamic_pointer_cast<IRole>(_buildParam->NewCharacter));
  }
}

}  // namespace velmarsk
