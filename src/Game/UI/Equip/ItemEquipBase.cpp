/*
 * Puts a piece or a bare item into the icon and decides what a tap on it does. Both forms of Init
 * end in the same path: store the piece, clear the marks, fill the cell, then let ItemEquip dress
 * it through _init.
 */
#include "Game/UI/Equip/ItemEquipBase.h"

#include <fmt/format.h>

#include "Data/Rows/Equipment.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void ItemEquipBase::Init(EquipPtr piece, bool isSelfEquip) {
  if (!piece) {
    throw Error("an equipment icon was given no piece");
  }
  _data = std::move(piece);
  _isSelfEquip = isSelfEquip;
  SetLevelActive(true);
  _textLevel->SetText(fmt::format("Lv{}", _data->Level));
  Reset();
  _itemPropBase->OnUpdateView(_data->EquipMain().Itemid, 0);
  _itemPropBase->SetCanClick(true);
  _itemPropBase->SetButtonActive(true);
  _itemPropBase->SetClickEvent({this, &ItemEquipBase::OnItemEquipClick});
  // This comes last because ItemEquip::Init brings back the badge that Reset has hidden and lays
  // the quality's frame over the cell that OnUpdateView has just filled.
  _init(_data);
}

// The stored onClick stays through a later Init that brings none, so taps keep going to it.
void ItemEquipBase::Init(ActionOf<EquipPtr> onClick, EquipPtr piece) {
  _onClick = std::move(onClick);
  Init(std::move(piece), false);
}

void ItemEquipBase::ShowItem(int itemId) {
  Reset();
  SetLevelActive(false);
  _itemPropBase->OnUpdateView(itemId, 0);
  _itemPropBase->SetCanClick(true);
  _itemPropBase->SetButtonActive(true);
}

void ItemEquipBase::Reset() {
  for (const Ref<GameObject> mark : {_wearedTips, _upgradeable, _maskLock, _maskTick, _maskCommon, _redNodeWear,
                                     Ref<GameObject>(_bgAdd->Object())}) {
    mark->SetActive(false);
  }
  for (const Ref<GameObject> first : {_common1, _lock1, _tick1}) {
    first->SetActive(true);
  }
  for (const Ref<GameObject> second : {_common2, _lock2, _tick2}) {
    second->SetActive(false);
  }
}

void ItemEquipBase::SetLevelActive(bool active) {
  _textLevel->Object().SetActive(active);
}

// This lasts until the next Init, which sets OnItemEquipClick as the cell's click again.
void ItemEquipBase::SetButtonClickEvt(Action action) {
  _itemPropBase->SetClickEvent(std::move(action));
}

// A cell that cannot be clicked turns grey, which is for locked ones; this one keeps its look.
void ItemEquipBase::SetButtonCanClick(bool canClick) {
  _itemPropBase->SetButtonActive(canClick);
}

void ItemEquipBase::OnItemEquipClick() {
  if (!_data) {
    return;
  }
  if (_onClick) {
    _onClick(_data);
    return;
  }
  UIManager::Instance().OpenUI(UIDataInfo::EquipDetail, {_data, _isSelfEquip});
}

}  // namespace velmarsk
