#pragma once

#include <memory>

#include "Engine/Base/Math.h"

namespace velmarsk {

class CharacterBuilderSystem;
class IEnemy;
class IRole;
struct EnemyBuildParam;

/// Makes the battle's actors. Reached through Factory::GetCharacterFactory.
class ICharacterFactory {
 public:
  virtual ~ICharacterFactory() = default;

  /// Null without a parameter, for a monster group without a row, and for an animation type that is neither frames nor
  /// a skeleton.
  virtual std::shared_ptr<IEnemy> CreateEnemy(std::shared_ptr<EnemyBuildParam> param) = 0;
  /// Builds `newRole`, a fresh role of the wanted kind, at `spawnPosition`; the battle makes a BlackMimicRole at the
  /// origin.
  virtual std::shared_ptr<IRole> CreateRole(std::shared_ptr<IRole> newRole, Vec3 spawnPosition) = 0;
};

class CharacterFactory final : public ICharacterFactory {
 public:
  /// With the fight manager of the run.
  CharacterFactory();
  ~CharacterFactory() override;

  std::shared_ptr<IEnemy> CreateEnemy(std::shared_ptr<EnemyBuildParam> param) override;
  std::shared_ptr<IRole> CreateRole(std::shared_ptr<IRole> newRole, Vec3 spawnPosition) override;

 private:
  std::unique_ptr<CharacterBuilderSystem> _characterBuilderSystem;
};

}  // namespace velmarsk
