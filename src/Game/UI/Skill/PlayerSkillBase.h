#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class PlayerSkillItemBase;
class SkillAttTextBase;
class Text;
class TextPlus;
class Toggle;

/// The skills tab of the main screen: five toggles choose a weapon skill, which shows its attributes, the battle
/// skills it grants, and the price of its next level.
class PlayerSkillBase : public ComponentBase {
 public:
  /// Shows the first skill. The main screen calls it whenever it turns to this tab.
  void Init();
  /// Bound to the toggle of each skill, with the skill's id.
  void OnToggleClick(int id);
  void OnLevelUpClick() { LevelUpAction(); }

  /// The skill shown, 1 to 5.
  int Id = 1;
  Ref<Image> Icon;
  Ref<TextPlus> SkillName;
  Ref<TextPlus> SkillLevel;
  Ref<TextPlus> SkillDesc;
  /// The lines are made from SkillAtt under here, and the rows from SkillItem under SkillItemContent.
  Ref<GameObject> SkillAttContent;
  Ref<SkillAttTextBase> SkillAtt;
  Ref<GameObject> SkillItemContent;
  Ref<PlayerSkillItemBase> SkillItem;
  Ref<Text> GoldsNeed;
  Ref<Text> GoldsHave;
  Ref<GameObject> LevelUpBtnRedPoint;
  /// The price and the level-up button, and what takes their place once the skill is at its end.
  Ref<GameObject> Group4;
  Ref<GameObject> MaxLevel;
  /// One for each skill, in the order of their ids.
  std::vector<Ref<Toggle>> SkillToggles;
  std::vector<Ref<GameObject>> ToggleRedPoints;

  Action ShowSkillAction;
  Action LevelUpAction;

  TEMPLATE_FIELDS(PlayerSkillBase, ComponentBase, Icon, SkillName, SkillLevel, SkillDesc, SkillAttContent, SkillAtt,
                  SkillItemContent, SkillItem, GoldsNeed, GoldsHave, LevelUpBtnRedPoint, Group4, MaxLevel, SkillToggles,
                  ToggleRedPoints, OnToggleClick, OnLevelUpClick)
};

}  // namespace velmarsk
