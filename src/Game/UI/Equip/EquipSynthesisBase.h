/*
 * Holds the view half of the merge screen: references to its objects, and the click methods that
 * pass a tap on. Choosing a filter, merging and merging by one touch go out through action fields
 * that are filled from outside this class, while opening or closing the filter tab and the grey
 * button's tip are handled by the view itself.
 */
#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

// The header only holds references to these types, so declaring them is enough; a source file that
// uses their members has to include their own headers.
class Image;
class ItemEquipBase;
class Text;
class TextPlus;

/// The merge screen: the list of owned pieces to choose the main piece from, the preview of what it becomes, its one or
/// two material slots, and the one-touch merge of every triple.
class EquipSynthesisBase : public BaseUI {
 public:
  void OnShowFilterClick();
  void OnHideFilterClick();
  /// 0 all parts, 1 to 6 one part.
  void OnSelectFilterClick(int part) { _onSelectFilterClick(part); }
  void OnConflateClick() { _onConflateClick(); }
  void OnOneTouchConflateClick() { _onOneTouchConflateClick(); }
  void OnOneTouchGrayClick();

  Ref<ItemEquipBase> _itemEquipNext;
  Ref<ItemEquipBase> _itemEquipNow;
  Ref<GameObject> _itemEquipDesc;
  Ref<TextPlus> _textName;
  Ref<Text> _textNowLevelUpperLimit;
  Ref<Text> _textNextLevelUpperLimit;
  Ref<TextPlus> _textBuff;
  Ref<Text> _textNowAttribute;
  Ref<Text> _textNextAttribute;
  Ref<TextPlus> _textQualitySkill;
  Ref<GameObject> _plus;
  Ref<GameObject> _materialTwoParent;
  Ref<ItemEquipBase> _materialTwo1;
  Ref<ItemEquipBase> _materialTwo2;
  Ref<GameObject> _materialOneParent;
  Ref<ItemEquipBase> _materialOne;
  Ref<GameObject> materialDesc;
  Ref<TextPlus> _textMaterial;
  Ref<Image> _materialIcon;
  Ref<GameObject> _filter;
  Ref<Image> _imgFilter;
  Ref<GameObject> _textFilter;
  Ref<GameObject> _tab;
  Ref<GameObject> _oneTouchConflate;
  Ref<GameObject> _oneTouchConflateGray;
  Ref<GameObject> _equipContent;
  Ref<GameObject> _btnConflate;

  // These carry the taps to whoever fills them and stay out of TEMPLATE_FIELDS. The part number
  // goes through unchanged: a tap with 3 arrives as 3, and 0 still stands for all parts.
  ActionOf<int> _onSelectFilterClick;
  Action _onConflateClick;
  Action _onOneTouchConflateClick;

  TEMPLATE_FIELDS(EquipSynthesisBase, BaseUI, _itemEquipNext, _itemEquipNow, _itemEquipDesc, _textName,
                  _textNowLevelUpperLimit, _textNextLevelUpperLimit, _textBuff, _textNowAttribute, _textNextAttribute,
                  _textQualitySkill, _plus, _materialTwoParent, _materialTwo1, _materialTwo2, _materialOneParent,
                  _materialOne, materialDesc, _textMaterial, _materialIcon, _filter, _imgFilter, _textFilter, _tab,
                  _oneTouchConflate, _oneTouchConflateGray, _equipContent, _btnConflate, OnShowFilterClick,
                  OnHideFilterClick, OnSelectFilterClick, OnConflateClick, OnOneTouchConflateClick, OnOneTouchGrayClick)
};

}  // namespace velmarsk
