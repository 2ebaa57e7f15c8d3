/*
 * Fills the table id and template name of a build parameter, from the monster group's row for an
 * enemy and from a constant for the role.
 */
#include "Game/Fight/Builder/CharacterBuildParam.h"

#include "Game/Table/TableManager.h"

namespace velmarsk {

EnemyBuildParam::EnemyBuildParam(int enemyId) {
  SpecID = enemyId;
  if (const cfg::BattleMonsterGroup* row = Tables().TbBattleMonsterGroup.GetOrDefault(enemyId)) {
    AssetName = row->Skeletal;
  }
}

RoleBuildParam::RoleBuildParam(int roleId) {
  SpecID = roleId;
  AssetName = kAssetName;
}

}  // namespace velmarsk
