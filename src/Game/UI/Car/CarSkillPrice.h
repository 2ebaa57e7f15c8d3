#pragma once

namespace velmarsk {

class GameObject;
class TextPlus;
class UserCarSkill;

/// Shows the price of the skill's next level in `groupCost`, red when the player is short. At the top level it shows
/// `groupMax` instead.
void ShowCarSkillPrice(const UserCarSkill& skill, GameObject& groupCost, TextPlus& costNum, GameObject& groupMax);

}  // namespace velmarsk
