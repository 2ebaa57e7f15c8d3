#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Fight/Attributes/ICharacterAttr.h"

namespace cfg {
struct BattleMonsterGroup;
}

namespace velmarsk {

class BattleAction;

/// An enemy's numbers, from its monster group scaled by its spawn's factors, its movement and drops, its skills and its
/// scripted actions.
class EnemyAttr : public ICharacterAttr {
 public:
  /// The row's Type: minion, elite or boss.
  FightConst::CharacterType Type() const override;
  FightConst::MoveType GetMoveType() const override { return _moveType; }
  /// The move parameter of a straight-line mover, else 0.
  float GetMoveAngleDegrees() const override;
  /// Health and speed; any other code shows a warning tip.
  void UpdateCharacterByAttribute(const SkillAttributeData* data) override;
  /// Health and attack from the row times the spawn's factors, rounded up; no reduction and no critical hits.
  void ReCalculateBaseAttr() override;

  /// Keeps 2 to 6; anything else becomes FollowPlayer.
  void SetMoveType(int moveType);
  void SetMovePara(int movePara) { _movePara = movePara; }
  /// Reads the monster group, its numbers, weapon, skills and scripted actions. Throws for a missing row; an action
  /// that is missing or cannot be read is logged and left out.
  void SetEnemyAttrWithId(int id);
  /// Seconds between two contact hits: the inverse of the row's rate.
  float CollisionCd() const;

  int WeaponId = 0;
  /// TbBattleSkillNew ids, applied when the enemy is built.
  std::vector<int> SkillIds;
  float HpFix = 1;
  float AtkFix = 1;
  /// The spawn's drop table, read at death.
  std::string DropElement;
  /// Groups of alternative actions, in order. One is picked from each group every cycle.
  std::vector<std::vector<std::shared_ptr<BattleAction>>> BehaviorSequences;

 private:
  /// A new group for the first action, for each change of ActionOrder, and after every order 0.
  void BuildBehaviorSequences();

  /// Owned by the tables.
  const cfg::BattleMonsterGroup* _monsterGroupCfg = nullptr;
  FightConst::MoveType _moveType = FightConst::MoveType::FollowPlayer;
  int _movePara = 0;
  std::vector<int> _actionIds;
};

}  // namespace velmarsk
