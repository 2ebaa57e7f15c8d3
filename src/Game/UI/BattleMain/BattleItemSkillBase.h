#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class TextPlus;

/// One item skill that the role has taken, with how many times.
class BattleItemSkillBase : public ComponentBase {
 public:
  void OnClick() { OnClickAction(); }

  Ref<Image> Bg;
  Ref<Image> Icon;
  Ref<TextPlus> TextNum;
  Action OnClickAction;

  TEMPLATE_FIELDS(BattleItemSkillBase, ComponentBase, Bg, Icon, TextNum, OnClick)
};

}  // namespace velmarsk
