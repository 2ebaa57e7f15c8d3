#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

class ICharacter;

/// What a builder makes: the new actor, where, from which table id, and the name of its template.
struct CharacterBuildParam {
  virtual ~CharacterBuildParam() = default;

  /// Made by the factory before the builder runs.
  std::shared_ptr<ICharacter> NewCharacter;
  Vec3 SpawnPosition{0};
  /// The monster group of an enemy, the role's id for the role.
  int SpecID = 0;
  /// Under the kind's folder of templates.
  std::string AssetName;
};

/// An enemy of a spawn entry.
struct EnemyBuildParam : CharacterBuildParam {
  /// The asset is the monster group's Skeletal; empty when the group has no row.
  explicit EnemyBuildParam(int enemyId);

  int GroupId = 0;
  /// A FightConst::MoveType, as the spawner gives it.
  int MoveType = 0;
  int MovePara = 0;
  /// The drop table of the spawn.
  std::string DropElement;
  float HpFix = 1;
  float AttackFix = 1;
};

/// The role.
struct RoleBuildParam : CharacterBuildParam {
  /// The mimic's template.
  static constexpr std::string_view kAssetName = "MimicZombie";

  explicit RoleBuildParam(int roleId);

  int Level = 0;
  /// The skins of the role's figure: those of the player's car.
  std::vector<std::string> SkinNames;
  /// The bone that carries the weapons.
  std::string BoneName;
};

}  // namespace velmarsk
