#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemPackUseBase;
class ItemPropBase;
class TextPlus;

/// The window of a pack whose content the player chooses.
class CommonPackUseBase : public BaseUI {
 public:
  void OnClaimClick() { _onClaimClick(); }

 private:
  friend class CommonPackUse;

  Ref<TextPlus> _textName;
  Ref<TextPlus> _textUse;
  Ref<TextPlus> _textDesc;
  Ref<ItemPropBase> _itemUse;
  Ref<GameObject> _content;
  /// The hidden original of the choices.
  Ref<ItemPackUseBase> _itemPackUse;
  Ref<GameObject> _itemNum;
  Ref<GameObject> _btnClaim;

  Action _onClaimClick;

  TEMPLATE_FIELDS(CommonPackUseBase, BaseUI, _textName, _textUse, _textDesc, _itemUse, _content, _itemPackUse, _itemNum,
                  _btnClaim, OnClaimClick)
};

}  // namespace velmarsk
