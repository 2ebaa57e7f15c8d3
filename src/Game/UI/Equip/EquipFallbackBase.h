#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemEquipBase;

/// The revert window: a piece's level back to 1, or its quality one step down, each with what it gives back.
class EquipFallbackBase : public BaseUI {
 public:
  void OnButtonClick() { _onButtonClick(); }
  /// 1 the level, 2 the quality.
  void OnToggleClick(int type) { _onToggleClick(type); }

  Ref<ItemEquipBase> _itemEquipNow;
  Ref<GameObject> _downMaterial;
  Ref<GameObject> _textLevelTitle;
  Ref<GameObject> _textQualityTitle;
  Ref<GameObject> _textCannotMinLevel;
  Ref<GameObject> _textCannotMinQuality;
  Ref<GameObject> _textLevelTip;
  Ref<GameObject> _textQuality;
  Ref<GameObject> _btn;
  Ref<GameObject> _btnTextLv;
  Ref<GameObject> _btnTextQual;
  Ref<GameObject> _btnGray;
  Ref<GameObject> _btnGrayTextLv;
  Ref<GameObject> _btnGrayTextQual;

  Action _onButtonClick;
  ActionOf<int> _onToggleClick;

  TEMPLATE_FIELDS(EquipFallbackBase, BaseUI, _itemEquipNow, _downMaterial, _textLevelTitle, _textQualityTitle,
                  _textCannotMinLevel, _textCannotMinQuality, _textLevelTip, _textQuality, _btn, _btnTextLv,
                  _btnTextQual, _btnGray, _btnGrayTextLv, _btnGrayTextQual, OnButtonClick, OnToggleClick)
};

}  // namespace velmarsk
