#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class TextPlus;

/// A bubble about one owned weapon: its sell price and the buttons to merge or sell it.
class CommonSkillDetailBase : public ComponentBase {
 public:
  void OnDel() { OnDelClick(); }
  void OnCraftClick() { OnCraft(); }
  void OnEmptyClick() { OnClickEmpty(); }

  Ref<TextPlus> DelPrice;
  Ref<GameObject> Bg;
  Ref<GameObject> Arrow;
  Action OnDelClick;
  Action OnCraft;
  Action OnClickEmpty;

  TEMPLATE_FIELDS(CommonSkillDetailBase, ComponentBase, DelPrice, Bg, Arrow, OnDel, OnCraftClick, OnEmptyClick)
};

}  // namespace velmarsk
