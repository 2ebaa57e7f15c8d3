#pragma once

#include <optional>

#include "Engine/Base/Registry.h"
#include "Game/Tools/GameToolCells.h"

namespace cfg {
struct PlayerWeaponskill;
}

namespace velmarsk {

/// The rules of the player's five weapon skills, which are bought with gold in the lobby and kept on the device only.
/// Constant 1010 lists the price of each level, so its rows say how far a skill goes; a skill whose UpgradeAttribute
/// has fewer rows ends there. A stored level beyond a skill's end counts as the end.
class PlayerSkillController : public Singleton<PlayerSkillController> {
 public:
  static constexpr int kFirstSkill = 1;
  static constexpr int kLastSkill = 5;

  /// The rows of constant 1010: at index 1 of row L, the gold that takes a skill from level L to L + 1.
  static GameTool::IntRows ReadUpgradeCost();
  /// The gold for the step from `level`; throws for a level at the end.
  static int CostOf(const GameTool::IntRows& costs, int level);
  static int TopLevel(const cfg::PlayerWeaponskill& skill, const GameTool::IntRows& costs);
  /// The stored level, held between 0 and `topLevel`.
  static int LevelOf(int skillId, int topLevel);
  /// Whether the skill is below its end and the player has the gold for its next step.
  static bool CanLevelUp(int level, int topLevel, const GameTool::IntRows& costs);

  /// Whether any of the five can be raised now.
  bool IsMainUISkillShowRedPoint() const;
};

}  // namespace velmarsk
