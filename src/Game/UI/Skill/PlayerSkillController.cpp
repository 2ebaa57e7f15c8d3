/*
 * Works out how far a weapon skill can be raised, what its next step costs and whether the
 * player's gold covers it. The parsed prices feed TopLevel, whose result bounds LevelOf, and both
 * go into CanLevelUp. The red point runs that chain over the ids and stops at the first skill that
 * can be raised.
 */
#include "Game/UI/Skill/PlayerSkillController.h"

#include <algorithm>

#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kUpgradeCost = 1010;
constexpr int kGoldIndex = 1;

}  // namespace

GameTool::IntRows PlayerSkillController::ReadUpgradeCost() {
  return GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(kUpgradeCost));
}

int PlayerSkillController::CostOf(const GameTool::IntRows& costs, int level) {
  const cfg::TbDataConfig& table = Tables().TbDataConfig;
  const cfg::DataConfig& row = table[kUpgradeCost];
  return table.EntryOf(row, table.EntryOf(row, costs, level), kGoldIndex);
}

// The shorter of the two tables decides: with 10 price rows and 8 attribute rows a skill ends at
// level 8.
int PlayerSkillController::TopLevel(const cfg::PlayerWeaponskill& skill, const GameTool::IntRows& costs) {
  const auto levels = std::ssize(GameTool::ConvertStringTo2DArray1(skill.UpgradeAttribute));
  return static_cast<int>(std::min(std::ssize(costs), levels));
}

int PlayerSkillController::LevelOf(int skillId, int topLevel) {
  const int stored = WeaponAttribute::GetPlayerWeaponSkillLevel(static_cast<FightConst::PlayerWeaponSkillId>(skillId));
  return std::clamp(stored, 0, topLevel);
}

bool PlayerSkillController::CanLevelUp(int level, int topLevel, const GameTool::IntRows& costs) {
  // The level is compared first because CostOf throws at the end of the prices; at level 8 of 8 no
  // price is looked up.
  return level < topLevel && UserManager::Instance().GoldCoins() >= CostOf(costs, level);
}

bool PlayerSkillController::IsMainUISkillShowRedPoint() const {
  const GameTool::IntRows costs = ReadUpgradeCost();
  for (int id = kFirstSkill; id <= kLastSkill; ++id) {
    // A skill that the table lacks cannot be shown, and so cannot be raised either.
    if (const cfg::PlayerWeaponskill* skill = Tables().TBPlayerWeaponskill.GetOrDefault(id)) {
      const int top = TopLevel(*skill, costs);
      if (CanLevelUp(LevelOf(id, top), top, costs)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace velmarsk
