/*
 * Switches a skill's price display between cost and top level, for the skill window and the skill
 * row alike.
 */
#include "Game/UI/Car/CarSkillPrice.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Scene/GameObject.h"
#include "Game/UI/Car/UserCarSkillUpgradeChecker.h"

namespace velmarsk {

void ShowCarSkillPrice(const UserCarSkill& skill, GameObject& groupCost, TextPlus& costNum, GameObject& groupMax) {
  constexpr Color kTooDear{1, 0, 0, 1};
  const std::optional<int> price = skill.NextPrice();
  // One group shows at a time. A skill without a row or a listed price also gets groupMax.
  groupCost.SetActive(price.has_value());
  groupMax.SetActive(!price);
  if (price) {
    costNum.SetText(std::to_string(*price));
    costNum.SetColor(UserCarSkillUpgradeChecker::CanUpgrade(skill) ? kWhite : kTooDear);
  }
}

}  // namespace velmarsk
