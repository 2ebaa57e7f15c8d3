/*
 * Holds the state of an item cell and passes fills and taps on to actions. OnUpdateView resets the
 * cell before it calls the fill action of ItemProp; OnButtonClick prefers the window's action to
 * ItemProp's.
 */
#include "Game/UI/Item/ItemPropBase.h"

#include "Core/Event/EventCenter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void ParseValue(std::string_view text, ItemPropData& value) {
  const std::vector<int> numbers = GameTool::ConvertStringTo1DArray1(text);
  // "12|5" gives id 12 and count 5; one number or three throw.
  if (numbers.size() != 2) {
    throw Error("'{}' is no item id and count", text);
  }
  value = {numbers[0], numbers[1]};
}

void ItemPropBase::OnUpdateView(int itemId, int count) {
  // Id and count are kept even if no logic is attached yet, so that ItemProp can fill the cell
  // from them in OnAwake.
  ItemId = itemId;
  SetCountTextActive(count != 0);
  SetCount(count);
  // The marks go off before the fill action runs, because that turns some on again for equipment.
  for (const Ref<GameObject> mark : {PositionBg, ImageS, _maskLock, MaskCommon, _maskTick}) {
    mark->SetActive(false);
  }
  UseSecondMarks(false);
  _onUpdateView(itemId, count);
}

void ItemPropBase::OnUpdateView(const std::optional<ItemPropData>& data) {
  if (data) {
    OnUpdateView(data->id, data->count);
  }
}

void ItemPropBase::SetCount(int64_t count) {
  _count = count;
  // An amount of 0 or less leaves the text empty.
  _textNum->SetText(count > 0 ? "x" + UITools::GetResItemNumShow(count) : "");
}

void ItemPropBase::SetCountTextActive(bool active) {
  _textNum->Object().SetActive(active);
}

void ItemPropBase::SetBg(AssetPtr<Sprite> sprite) {
  _bgFrame->sprite = std::move(sprite);
}

void ItemPropBase::SetIcon(AssetPtr<Sprite> sprite) {
  Icon->sprite = std::move(sprite);
}

void ItemPropBase::UseSecondMarks(bool second) {
  for (const Ref<GameObject> look : {Common1, Lock1, Tick1}) {
    look->SetActive(!second);
  }
  for (const Ref<GameObject> look : {Common2, Lock2, Tick2}) {
    look->SetActive(second);
  }
}

void ItemPropBase::SetButtonActive(bool active) {
  _button->SetEnabled(active);
}

bool ItemPropBase::CanClick() const {
  return _button->interactable;
}

void ItemPropBase::SetCanClick(bool canClick) {
  _button->interactable = canClick;
}

void ItemPropBase::OnButtonClick() {
  _btnCallback ? _btnCallback() : _onButtonClick();
  if (IsEmitExtraData) {
    EventCenter::Instance().Emit<Arguments>(EventId::ITEMPROP_CALLBACK_EXTRADATA, ExtraData);
  }
}

}  // namespace velmarsk
