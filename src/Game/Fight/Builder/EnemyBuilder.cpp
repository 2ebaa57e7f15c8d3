/*
 * Fills in the enemy that the factory has put into the build parameter: attributes first, then the
 * view, the skills and the entry into the battle. The steps share nothing but that parameter and
 * the enemy in it, so AddSkill finds its skill ids in the attributes that SetCharacterAttr
 * attached, and AddCharacterSystem looks for the view that LoadAsset bound.
 */
#include "Game/Fight/Builder/EnemyBuilder.h"

#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Builder/BuilderAssets.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void EnemyBuilder::SetBuildParam(std::shared_ptr<CharacterBuildParam> param) {
  // A parameter of another type becomes null in the cast, and the later steps then do nothing.
  _buildParam = std::dynamic_pointer_cast<EnemyBuildParam>(std::move(param));
}

void EnemyBuilder::SetCharacterAttr() {
  if (!_buildParam || !_buildParam->NewCharacter) {
    return;
  }
  std::shared_ptr<EnemyAttr> attr = Factory::GetAttrFactory().CreateEnemyAttr();
  attr->HpFix = _buildParam->HpFix;
  attr->AtkFix = _buildParam->AttackFix;
  attr->GroupId = _buildParam->GroupId;
  attr->DropElement = _buildParam->DropElement;
  attr->SetMoveType(_buildParam->MoveType);
  attr->SetMovePara(_buildParam->MovePara);
  attr->SetEnemyAttrWithId(_buildParam->SpecID);
  attr->AttrStrategy = std::make_unique<EnemyAttrStrategy>();
  _buildParam->NewCharacter->SetCharacterAttr(std::move(attr));
}

void EnemyBuilder::LoadAsset() {
  if (!_buildParam || !_buildParam->NewCharacter) {
    return;
  }
  const std::string path = "Prefab/Fight/Enemy0/" + _buildParam->AssetName;
  if (Ref<GameObject> obj = TakeCharacterObject(path, _buildParam->SpawnPosition)) {
    _buildParam->NewCharacter->SetGameObject(obj);
  }
}

void EnemyBuilder::AddSkill() {
  if (!_buildParam) {
    return;
  }
  const auto enemy = std::dynamic_pointer_cast<IEnemy>(_buildParam->NewCharacter);
  // Null when SetCharacterAttr has not run, and then no skill is added.
  const std::shared_ptr<EnemyAttr> attr = enemy ? enemy->GetEnemyAttr() : nullptr;
  if (!attr) {
    return;
  }
  for (const int skillId : attr->SkillIds) {
    // A skill id without a row throws; CreateEnemy catches that, destroys the view and throws on.
    enemy->AddBattleSkill(Tables().TbBattleSkillNew.Get(skillId));
  }
}

void EnemyBuilder::AddCharacterSystem(FightManager& manager) {
  const auto enemy = _buildParam ? std::dynamic_pointer_cast<IEnemy>(_buildParam->NewCharacter) : nullptr;
  // An enemy without its view would never reach the fence nor die: the factory gives it up instead.
  if (!enemy || !enemy->GetGameObject()) {
    return;
  }
  manager.AddEnemy(enemy);
  enemy->AddSystemSuc();
}

}  // namespace velmarsk
