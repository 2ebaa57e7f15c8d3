#include "Game/UI/Car/UserCarSkillUpgradeChecker.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/User/UserItemManager.h"

namespace velmarsk {
namespace {

bool CanUpgradeAnySkill(UserCar& car) {
  // A car that no screen has shown yet gets its skills at level 0, in memory; then its records are what counts.
  if (car.Skills.empty()) {
    if (const cfg::Car* row = car.GetTbCar()) {
      for (const int skillId : GameTool::ConvertStringTo1DArray1(row->Skill)) {
        car.GetOrAddSkill(skillId);
      }
    }
  }
  return std::ranges::any_of(
      car.Skills, [](const UserCarSkillPtr& skill) { return UserCarSkillUpgradeChecker::CanUpgrade(*skill); });
}

}  // namespace

void UserCarSkillUpgradeChecker::Init() {
  OnResultChange = nullptr;
  RefreshCouldUpgrade();
  EventCenter& events = EventCenter::Instance();
  events.On<int>(EventId::ITEM_CHANGE, {this, &UserCarSkillUpgradeChecker::OnItemChange});
  // An upgrade is paid before the level rises, so the item's event alone would judge by the old price.
  events.On<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, {this, &UserCarSkillUpgradeChecker::OnSkillChange});
}

bool UserCarSkillUpgradeChecker::CanUpgrade(const UserCarSkill& skill) {
  const std::optional<int> price = skill.NextPrice();
  return price && UserItemManager::Instance().CarSkillCurrency() >= *price;
}

void UserCarSkillUpgradeChecker::RefreshCouldUpgrade() {
  bool result = false;
  for (const auto& [id, car] : UserCarManager::Instance().UserCars) {
    result |= CanUpgradeAnySkill(*car);
  }
  if (std::exchange(CouldUpgrade, result) != result) {
    OnResultChange(result);
  }
}

void UserCarSkillUpgradeChecker::OnItemChange(int itemId) {
  if (itemId == ItemId::CarSkillCurrency) {
    RefreshCouldUpgrade();
  }
}

}  // namespace velmarsk
