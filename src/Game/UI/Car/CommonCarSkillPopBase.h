#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Image;
class ItemCarSkillPointBase;
class TextPlus;

/// The window that explains a car skill and sells its levels.
class CommonCarSkillPopBase : public BaseUI {
 public:
  void OnLevelUp() { OnLeveUpAction(); }
  void OnClose() { OnCloseAction(); }
  void OnBgBlackClick() override { OnClose(); }

  Ref<TextPlus> TitleText;
  Ref<TextPlus> DescText;
  /// The first is copied for the others.
  std::vector<Ref<ItemCarSkillPointBase>> PointList;
  Ref<Image> SkillImage;
  Ref<GameObject> GroupCost;
  Ref<TextPlus> CostNum;
  Ref<GameObject> GroupMax;
  Action OnLeveUpAction;
  Action OnCloseAction;

  TEMPLATE_FIELDS(CommonCarSkillPopBase, BaseUI, TitleText, DescText, PointList, SkillImage, GroupCost, CostNum,
                  GroupMax, OnLevelUp, OnClose)
};

}  // namespace velmarsk
