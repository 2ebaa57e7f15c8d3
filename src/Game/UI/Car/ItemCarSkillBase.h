#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class ItemCarSkillPointBase;
class Text;
class TextPlus;

/// The card of one skill in the car tab's repair view.
class ItemCarSkillBase : public ComponentBase {
 public:
  void OnClick() { OnClickAction(); }

  Ref<GameObject> GroupCost;
  Ref<TextPlus> CostNum;
  Ref<GameObject> GroupMax;
  Ref<Image> CarSkillImage;
  Ref<Text> LevelNum;
  /// The first is copied for the others.
  std::vector<Ref<ItemCarSkillPointBase>> LevelPointList;
  Action OnClickAction;

  TEMPLATE_FIELDS(ItemCarSkillBase, ComponentBase, GroupCost, CostNum, GroupMax, CarSkillImage, LevelNum,
                  LevelPointList, OnClick)
};

}  // namespace velmarsk
