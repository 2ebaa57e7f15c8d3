/*
 * Shows what a piece would give back for the revert chosen by the toggle, and sends that revert on
 * a click. OnToggleClick stores the choice in _type, clears the last preview and lets one of the
 * two Show methods fill it again; ShowButton and OnButtonClick then read _type. The amounts come
 * from the tables, and the piece itself is not changed here.
 */
#include "Game/UI/Equip/EquipFallback.h"

#include "Core/Load/LoadManager.h"
#include "Data/Rows/Equipment.h"
#include "Engine/UI/Layout.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/ResPath.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void EquipFallback::OnBase() {
  _view->_onButtonClick = {this, &EquipFallback::OnButtonClick};
  _view->_onToggleClick = {this, &EquipFallback::OnToggleClick};
  _itemPropRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_PROP, kCached);
}

void EquipFallback::OnShow() {
  _data = _view->Para.Get<EquipPtr>(0);
  _view->_itemEquipNow->Init(_data, false);
  _view->_itemEquipNow->SetButtonCanClick(false);
  OnToggleClick(kLevel);
}

void EquipFallback::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::EquipFallback);
}

void EquipFallback::OnToggleClick(int type) {
  if (type == _type || !_data) {
    return;
  }
  _type = type;
  UITools::DestroyAllChildren(_view->_downMaterial);
  // Hides what either revert may show, so that nothing of the other one remains. The two titles
  // are missing here because both Show methods set them.
  for (const Ref<GameObject> part : {_view->_textCannotMinLevel, _view->_textCannotMinQuality, _view->_textLevelTip,
                                     _view->_textQuality, _view->_btn, _view->_btnGray}) {
    part->SetActive(false);
  }
  if (type == kLevel) {
    ShowLevelRevert();
  } else {
    ShowQualityRevert();
  }
  LayoutDriver::Rebuild(*_view->_downMaterial);
}

void EquipFallback::ShowLevelRevert() {
  _view->_textLevelTip->SetActive(true);
  _view->_textLevelTitle->SetActive(true);
  _view->_textQualityTitle->SetActive(false);
  const bool canRevert = _data->Level > 1;
  _view->_textCannotMinLevel->SetActive(!canRevert);
  ShowButton(canRevert);
  if (canRevert) {
    AddLevelRefund();
  }
}

void EquipFallback::ShowQualityRevert() {
  _view->_textQuality->SetActive(true);
  _view->_textQualityTitle->SetActive(true);
  _view->_textLevelTitle->SetActive(false);
  const cfg::EquipMain& row = _data->EquipMain();
  const bool canRevert = !row.GetFallback.empty();
  _view->_textCannotMinQuality->SetActive(!canRevert);
  ShowButton(canRevert);
  if (!canRevert) {
    return;
  }
  // The piece's own item comes first; a count of 0 makes AddCell hide the number.
  AddCell(row.Itemid, 0);
  // Each entry is a pair of item id and amount. An entry of another length throws, so a bad row is
  // not shown as a wrong refund.
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row.GetFallback)) {
    if (entry.size() != 2) {
      throw Error("TBEquipMain {}: GetFallback '{}' is no list of item ids and amounts", row.Id, row.GetFallback);
    }
    AddCell(entry[0], entry[1]);
  }
  // Reverting the quality gives back the cost of the levels too; at level 1 there is none.
  if (_data->Level > 1) {
    AddLevelRefund();
  }
}

void EquipFallback::AddLevelRefund() {
  // The row holds running totals, so a level 4 piece needs row 4 alone and no sum over the lower
  // rows.
  const cfg::EquipUpgrade& spent = _data->EquipUpgrade();
  AddCell(_data->EquipPart().Maxqual, spent.GetItem);
  AddCell(ResourceType::Gold, spent.GetGold);
}

void EquipFallback::AddCell(int itemId, int count) {
  const Ref<ItemPropBase> cell = Instantiate(_itemPropRes, _view->_downMaterial)->GetComponent<ItemPropBase>();
  cell->OnUpdateView(itemId, count);
  cell->SetCountTextActive(count > 0);  // Equipment cells hide their count, but two pieces back are not one.
}

// Labels are set on both buttons, though only one of them is visible. It reads _type, which
// therefore has to be set first.
void EquipFallback::ShowButton(bool canRevert) {
  const bool isLevel = _type == kLevel;
  _view->_btn->SetActive(canRevert);
  _view->_btnGray->SetActive(!canRevert);
  _view->_btnTextLv->SetActive(isLevel);
  _view->_btnTextQual->SetActive(!isLevel);
  _view->_btnGrayTextLv->SetActive(isLevel);
  _view->_btnGrayTextQual->SetActive(!isLevel);
}

void EquipFallback::OnButtonClick() {
  // The check is made again at the click because the piece is shared and may have changed since
  // the preview was drawn.
  if (!_data || (_type == kLevel ? _data->Level <= 1 : _data->EquipMain().GetFallback.empty())) {
    return;
  }
  if (_type == kQuality) {
    EquipController::Instance().DownQuality(_data->UUID);
  } else {
    EquipController::Instance().DownGrade(_data->UUID);
  }
  Close();
}

}  // namespace velmarsk
