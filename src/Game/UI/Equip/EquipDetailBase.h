/*
 * Holds the widgets of the window and passes its clicks on to actions that the logic class
 * supplies. EquipDetail sets the actions in OnBase, which has to happen before the first click,
 * and then fills and toggles the widgets through its view.
 */
#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Image;
class ItemEquipBase;
class ItemEquipSkillBase;
class Text;
class TextPlus;

/// The window of one piece: what it is and does, and, for an owned piece, wearing, removing, upgrading and reverting.
class EquipDetailBase : public BaseUI {
 public:
  // The click methods are the names listed in TEMPLATE_FIELDS; each looks up its action at the
  // time of the click, so the logic can bind it later.
  void OnFallbackClick() { _onFallbackClick(); }
  void OnEquipClick() { _onEquipClick(); }
  void OnRemoveClick() { _onRemoveClick(); }
  void OnUpgradeClick() { _onupgradeClick(); }
  void OnOneTouchUpgradeClick() { _onOneTouchUpgradeClick(); }

  Ref<GameObject> EffLevelUp() const { return _effLevelUpLight; }

  Ref<TextPlus> _textEquipName;
  Ref<Image> _infpTitle;
  Ref<TextPlus> _infpText;
  Ref<ItemEquipBase> _itemEquip;
  Ref<TextPlus> _textLevel;
  Ref<Image> _imageBuff;
  Ref<Text> _textBuff;
  Ref<TextPlus> _textEquipDesc;
  Ref<GameObject> _fallBackBtn;
  Ref<GameObject> _skillContent;
  /// Copied for each skill; it stays hidden itself.
  Ref<ItemEquipSkillBase> _skillCell;
  // Shown only for an owned piece. At the cap _price and both upgrade buttons give way to
  // _textMaxLevel.
  Ref<GameObject> _upgrade;
  Ref<GameObject> _price;
  Ref<Image> _itemIcon;
  // Turns red when the player holds less than _itemCost; _goldsHave does the same against
  // _goldsCost.
  Ref<Text> _itemHave;
  Ref<Text> _itemCost;
  Ref<Text> _goldsHave;
  Ref<Text> _goldsCost;
  // For an owned piece one of these two is shown: _removeBtn when it is worn, _equipBtn when not.
  Ref<GameObject> _equipBtn;
  Ref<GameObject> _removeBtn;
  Ref<GameObject> _upgradeBtn;
  Ref<GameObject> _oneTouchBtn;
  Ref<GameObject> _textMaxLevel;
  Ref<GameObject> _effLevelUpLight;

  Action _onFallbackClick;
  Action _onEquipClick;
  Action _onRemoveClick;
  Action _onupgradeClick;
  Action _onOneTouchUpgradeClick;

  TEMPLATE_FIELDS(EquipDetailBase, BaseUI, _textEquipName, _infpTitle, _infpText, _itemEquip, _textLevel, _imageBuff,
                  _textBuff, _textEquipDesc, _fallBackBtn, _skillContent, _skillCell, _upgrade, _price, _itemIcon,
                  _itemHave, _itemCost, _goldsHave, _goldsCost, _equipBtn, _removeBtn, _upgradeBtn, _oneTouchBtn,
                  _textMaxLevel, _effLevelUpLight, OnFallbackClick, OnEquipClick, OnRemoveClick, OnUpgradeClick,
                  OnOneTouchUpgradeClick)
};

}  // namespace velmarsk
