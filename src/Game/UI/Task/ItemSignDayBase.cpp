/*
 * Keeps one tap action for the day and its cells; setting or removing it reaches just the cells in
 * Items at that moment, so they must be made first.
 */
#include "Game/UI/Task/ItemSignDayBase.h"

#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void ItemSignDayBase::RemoveClickEvent() {
  _click = nullptr;
  for (const Ref<ItemPropBase>& item : Items) {
    item->RemoveClickEvent();
  }
}

void ItemSignDayBase::SetButtonClickEvent(const ActionOf<int>& action, int value) {
  _click = action;
  _clickValue = value;
  for (const Ref<ItemPropBase>& item : Items) {
    item->SetClickEvent(action, value);
  }
}

void ItemSignDayBase::OnClaimClick() const {
  if (_click) {
    _click(_clickValue);
  }
}

}  // namespace velmarsk
