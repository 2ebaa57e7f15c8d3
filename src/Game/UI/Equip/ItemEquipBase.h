#pragma once

#include "Core/View/ComponentBase.h"
#include "Game/UI/Equip/EquipData.h"

namespace velmarsk {

class Image;
class ItemPropBase;
class Text;

/// The icon of one piece of equipment, which every equipment screen uses: the item cell of the piece with its level,
/// quality badge and the marks that the screens put on it. ItemEquip gives the cell the piece's quality.
class ItemEquipBase : public ComponentBase {
 public:
  /// Shows the piece with every mark off. A tap opens the details, with the actions when `isSelfEquip`, unless a screen
  /// has set a click of its own.
  void Init(EquipPtr piece, bool isSelfEquip);
  /// Shows the piece, and gives it to `onClick` when tapped.
  void Init(ActionOf<EquipPtr> onClick, EquipPtr piece);
  /// Shows an item in the icon's cell, without count or level; the piece it held stays its data.
  void ShowItem(int itemId);
  /// Hides every mark and the badge.
  void Reset();
  void SetLevelActive(bool active);
  /// Replaces what a tap does, piece or not.
  void SetButtonClickEvt(Action action);
  void SetButtonCanClick(bool canClick);
  void OnItemEquipClick();

  const EquipPtr& Data() const { return _data; }
  bool IsSelfEquip() const { return _isSelfEquip; }

  Ref<ItemPropBase> _itemPropBase;
  Ref<Image> _bgAdd;
  Ref<Text> _textAdd;
  Ref<Text> _textLevel;
  Ref<GameObject> _wearedTips;
  Ref<GameObject> _upgradeable;
  Ref<GameObject> _maskCommon;
  Ref<GameObject> _common1;
  Ref<GameObject> _common2;
  Ref<GameObject> _maskLock;
  Ref<GameObject> _lock1;
  Ref<GameObject> _lock2;
  Ref<GameObject> _maskTick;
  Ref<GameObject> _tick1;
  Ref<GameObject> _tick2;
  Ref<GameObject> _redNodeWear;

  ActionOf<EquipPtr> _init;
  ActionOf<EquipPtr> _onClick;

 private:
  EquipPtr _data;
  bool _isSelfEquip = false;

  TEMPLATE_FIELDS(ItemEquipBase, ComponentBase, _itemPropBase, _bgAdd, _textAdd, _textLevel, _wearedTips, _upgradeable,
                  _maskCommon, _common1, _common2, _maskLock, _lock1, _lock2, _maskTick, _tick1, _tick2, _redNodeWear)
};

}  // namespace velmarsk
