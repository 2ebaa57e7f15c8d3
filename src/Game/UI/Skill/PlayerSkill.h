#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Skill/PlayerSkillBase.h"

namespace cfg {
struct PlayerWeaponskill;
}

namespace velmarsk {

/// Shows one weapon skill at its stored level and raises it for gold. The prices are read once, when the page first
/// shows; gold won elsewhere shows the next time a skill is shown.
class PlayerSkill : public LogicOf<PlayerSkillBase> {
 public:
  /// Where a skill's level is stored, per user; empty for an id outside 1 to 5.
  static std::string_view GetKey(int id);

  void OnBase() override;

 private:
  /// The value of an attribute line at the shown level, and what the next level adds (empty when nothing).
  struct AttTexts {
    std::string value;
    std::string addValue;
  };

  void OnToggleClick();
  void ShowAttributes();
  void ShowSubSkills() const;
  AttTexts GetAttValue(int index) const;
  /// The total raise at `level` (from 1) of the attribute at `index`, as the table writes it.
  int UpgradeValue(int level, int index) const;
  void UpdateGroup4() const;
  void OnLevelUpClick();
  void UpdateView();
  void UpdateRedPoint() const;
  bool CanLevelUp() const;

  int _level = 0;
  /// Where the shown skill ends: the rows of the prices, or fewer when its own table has fewer.
  int _topLevel = 0;
  std::vector<int> _atts;
  GameTool::IntRows _upgradeValues;
  GameTool::IntRows _upgradeCost;
  const cfg::PlayerWeaponskill* _weaponSkillCfg = nullptr;
  /// In the order of `_atts`.
  std::vector<Ref<SkillAttTextBase>> _attLines;
};

}  // namespace velmarsk
