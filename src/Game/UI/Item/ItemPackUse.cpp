/*
 * Counts packs in and out of one choice. Add and Reduce move one pack at a time between this
 * choice's number and the remainder kept by CommonPackUse, so a tap leaves the sum of both the
 * same.
 */
#include "Game/UI/Item/ItemPackUse.h"

#include "Core/Event/EventCenter.h"
#include "Game/UI/Item/CommonPackUse.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void ItemPackUse::OnBase() {
  _view->_init = {this, &ItemPackUse::Init};
  _view->_onAddClick = {this, &ItemPackUse::Add};
  _view->_onReduceClick = {this, &ItemPackUse::Reduce};
}

void ItemPackUse::Init(int itemId, bool isOpenInBag) {
  _view->_itemProp->OnUpdateView(itemId, 0);
  _view->SetCurSelectNum(0);
  _view->_numObj->SetActive(isOpenInBag);
}

void ItemPackUse::Add() {
  if (CommonPackUse::CurRemainder() > 0) {
    --CommonPackUse::CurRemainder();
    _view->SetCurSelectNum(_view->CurSelectNum() + 1);
    // Raised last, so that listeners find both numbers already changed.
    EventCenter::Instance().Emit(EventId::SELECT_ADD);
  }
}

void ItemPackUse::Reduce() {
  if (_view->CurSelectNum() > 0) {
    ++CommonPackUse::CurRemainder();
    _view->SetCurSelectNum(_view->CurSelectNum() - 1);
    EventCenter::Instance().Emit(EventId::SELECT_REDUCE);
  }
}

}  // namespace velmarsk
