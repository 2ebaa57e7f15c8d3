#pragma once

#include "Game/Fight/Builder/AbstractCharacterBuilder.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"

namespace velmarsk {

/// Builds an enemy from its monster group and its spawn entry.
class EnemyBuilder final : public AbstractCharacterBuilder {
 public:
  void SetBuildParam(std::shared_ptr<CharacterBuildParam> param) override;
  /// From "Prefab/Fight/Enemy0/" and the asset name; the actor stays without a view when there is none.
  void LoadAsset() override;
  /// An EnemyAttr with the spawn's factors, group, drops and movement, read from the monster group.
  void SetCharacterAttr() override;
  /// The monster group's skills, in order.
  void AddSkill() override;
  /// Joins the character system, then starts the scripted actions.
  void AddCharacterSystem(FightManager& manager) override;

 private:
  std::shared_ptr<EnemyBuildParam> _buildParam;
};

}  // namespace velmarsk
