/*
 * Turns a spawn parameter or a fresh role into a finished battle actor. Both methods put the actor
 * into a build parameter, hand that parameter to a builder and let the one CharacterBuilderSystem
 * run the builder's steps. The steps reach the actor through NewCharacter, so it must be set
 * before Construct. CreateEnemy also picks the enemy's class from its table row and gives back
 * null when no usable enemy results.
 */
#include "Game/Fight/Builder/CharacterFactory.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Registry.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterBuilderSystem.h"
#include "Game/Fight/Builder/EnemyBuilder.h"
#include "Game/Fight/Builder/RoleBuilder.h"
#include "Game/Fight/Character/EnemySkeletal.h"
#include "Game/Fight/Character/EnemySprite.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Car/Data/UserCarManager.h"

namespace velmarsk {
namespace {

constexpr int kRoleId = 1001;

}  // namespace

ICharacterFactory& Factory::GetCharacterFactory() {
  return Registry::Get<CharacterFactory>();
}

CharacterFactory::CharacterFactory()
    : _characterBuilderSystem(std::make_unique<CharacterBuilderSystem>(FightManager::Instance())) {}

// Defaulted here and not in the header, where CharacterBuilderSystem is incomplete and the
// unique_ptr could not delete it.
CharacterFactory::~CharacterFactory() = default;

std::shared_ptr<IEnemy> CharacterFactory::CreateEnemy(std::shared_ptr<EnemyBuildParam> param) {
  if (!param) {
    return nullptr;
  }
  const cfg::BattleMonsterGroup* row = Tables().TbBattleMonsterGroup.GetOrDefault(param->SpecID);
  if (!row) {
    Log::Warning("monster group {} has no row, so no enemy comes", param->SpecID);
    return nullptr;
  }
  std::shared_ptr<IEnemy> enemy;
  switch (static_cast<FightConst::AniResType>(row->AnimationType)) {
    case FightConst::AniResType::SkeletalAni:
      enemy = std::make_shared<EnemySkeletal>();
      break;
    case FightConst::AniResType::SpriteAni:
      enemy = std::make_shared<EnemySprite>();
      break;
    default:
      Log::Warning("monster group {} has the animation type {}, which no enemy has", param->SpecID, row->AnimationType);
      return nullptr;
  }
  param->NewCharacter = enemy;
  EnemyBuilder builder;
  builder.SetBuildParam(param);
  // EnemyBuilder::LoadAsset puts the same path together for itself, so the two must change
  // together.
  enemy->ObjName = "Prefab/Fight/Enemy0/" + param->AssetName;
  try {
    _characterBuilderSystem->Construct(builder);
  } catch (...) {
    // Half built (a skill without its row, say), it must not walk the arena unseen by the battle.
    if (const Ref<GameObject> obj = enemy->GetGameObject()) {
      obj->Destroy();
    }
    throw;
  }
  // LoadAsset leaves the view unset when it gets no object, and AddCharacterSystem then skips
  // AddEnemy.
  if (!enemy->GetGameObject()) {
    // It never joined the battle; whoever asked counts it as gone.
    Log::Warning("monster group {} has no template {}, so no enemy comes", param->SpecID, enemy->ObjName);
    return nullptr;
  }
  return enemy;
}

std::shared_ptr<IRole> CharacterFactory::CreateRole(std::shared_ptr<IRole> newRole, Vec3 spawnPosition) {
  if (!newRole) {
    return nullptr;
  }
  auto param = std::make_shared<RoleBuildParam>(kRoleId);
  param->NewCharacter = newRole;
  param->SpawnPosition = spawnPosition;
  param->Level = 1;
  RoleBuilder builder;
  builder.SetBuildParam(param);
  newRole->ObjName = "Prefab/Fight/Role/" + param->AssetName;
  const UserCarManager& cars = UserCarManager::Instance();
  // The builder shares this parameter object and holds no copy, so skins and bone set after
  // SetBuildParam still reach LoadAsset. Without skin names or a car row the parameter keeps what
  // it had.
  if (std::optional<std::vector<std::string>> skins = cars.GetCarSkinNames(cars.UserCarPlay.CurCarId, true)) {
    param->SkinNames = std::move(*skins);
  }
  if (const cfg::Car* car = cars.UserCarPlay.GetTbCar()) {
    param->BoneName = car->WeaponHangout;
  }
  _characterBuilderSystem->Construct(builder);
  return newRole;
}

}  // namespace velmarsk
