#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ItemPropBase;
class Text;

/// One choice of the pack window, with the number of packs to spend on it.
class ItemPackUseBase : public ComponentBase {
 public:
  void Init(int itemId, bool isOpenInBag) { _init(itemId, isOpenInBag); }
  void OnAddClick() { _onAddClick(); }
  void OnReduceClick() { _onReduceClick(); }

  int CurSelectNum() const { return _curSelectNum; }
  void SetCurSelectNum(int number);

 private:
  friend class ItemPackUse;

  Ref<ItemPropBase> _itemProp;
  Ref<Text> _textNum;
  Ref<GameObject> _numObj;

  int _curSelectNum = 0;
  ActionOf<int, bool> _init;
  Action _onAddClick;
  Action _onReduceClick;

  TEMPLATE_FIELDS(ItemPackUseBase, ComponentBase, _itemProp, _textNum, _numObj, OnAddClick, OnReduceClick)
};

}  // namespace velmarsk
