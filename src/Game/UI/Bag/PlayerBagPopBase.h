#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

/// The bag: a grid of the player's items under three tabs.
class PlayerBagPopBase : public BaseUI {
 public:
  void OnToggleClick(int tab) { _onToggleClick(tab); }

 private:
  friend class PlayerBagPop;

  Ref<GameObject> _content;
  Ref<GameObject> _textNoItem;

  ActionOf<int> _onToggleClick;

  TEMPLATE_FIELDS(PlayerBagPopBase, BaseUI, _content, _textNoItem, OnToggleClick)
};

}  // namespace velmarsk
