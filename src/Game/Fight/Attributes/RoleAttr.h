#pragma once

#include "Game/Fight/Attributes/ICharacterAttr.h"

namespace velmarsk {

/// The role's numbers, from the player's permanent buffs, and its battle level and experience. The experience is a
/// running total for the whole battle; level L is left at TbBattleLevelUp row L's NeedExp.
class RoleAttr : public ICharacterAttr {
 public:
  FightConst::CharacterType Type() const override { return FightConst::CharacterType::Role; }
  void UpdateCharacterByAttribute(const SkillAttributeData* data) override;
  /// From the player's permanent buffs.
  void ReCalculateBaseAttr() override;

  /// Takes the player's buffs, the role's speed and critical numbers, and its reductions.
  void SetRoleAttrWithId(int id);

  int ExpGain() const { return exp; }
  /// Ignored at the highest level; raises BATTLE_EXP_GAIN_CHANGE, and BATTLE_EXP_ENOUGH, capped, when it reaches the
  /// need.
  void SetExpGain(int value);
  int ExpNeed() const { return expNeed; }
  /// Raises BATTLE_EXP_NEED_CHANGE.
  void SetExpNeed(int value);
  int LevelNow() const { return roleLv; }
  /// Takes the level's need and raises BATTLE_LEVEL_NOW_CHANGE; from level 2 on also posts "LevelUp".
  void SetLevelNow(int level);
  void AddExp(int n) { SetExpGain(exp + n); }
  /// The number that the battle attribute window shows for a code; -1 for a code it does not show.
  float GetCharacterByAttribute(FightConst::AttributeCode code) const;

  /// Battle gold that the pickups gave. (The pickups add to it; nothing reads it but them.)
  int Gold = 0;

 private:
  int exp = 0;
  int expNeed = 0;
  int roleLv = 0;
};

}  // namespace velmarsk
