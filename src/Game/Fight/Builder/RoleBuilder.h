#pragma once

#include "Game/Fight/Builder/AbstractCharacterBuilder.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"

namespace velmarsk {

/// Builds the role: the player's buffs, the car's skins and weapon bone, the starting weapon and the battle skills that
/// the player's lobby weapon skills have reached.
class RoleBuilder final : public AbstractCharacterBuilder {
 public:
  void SetBuildParam(std::shared_ptr<CharacterBuildParam> param) override;
  /// From "Prefab/Fight/Role/" and the asset name, then the skins and the weapon bone.
  void LoadAsset() override;
  /// A RoleAttr at the build level.
  void SetCharacterAttr() override;
  /// The starting weapon of tuning constant 533, then the skills of each lobby weapon skill in table order whose level
  /// thresholds (tuning constant 1011) the player has reached, up to the first skill not learned.
  void AddSkill() override;
  /// Becomes the main role.
  void AddCharacterSystem(FightManager& manager) override;

 private:
  std::shared_ptr<RoleBuildParam> _buildParam;
};

}  // namespace velmarsk
