#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The mailbox's button in the battle tab's menu, with a dot while a reward waits.
class MainUIMailBtnBase : public ComponentBase {
 public:
  void OnClick() { OnClickAction(); }

  Ref<GameObject> RedPoint;
  /// The menu that holds the button, which closes as the mailbox opens.
  Ref<GameObject> MenuPop;
  Action OnClickAction;

  TEMPLATE_FIELDS(MainUIMailBtnBase, ComponentBase, RedPoint, MenuPop, OnClick)
};

}  // namespace velmarsk
