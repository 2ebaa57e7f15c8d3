/*
 * Reads the buy dialog's parameters into its view and closes the dialog on cancel.
 */
#include "Game/UI/Tips/CommonBuyItemPop.h"

#include "Game/Common/UIManager.h"

namespace velmarsk {

void CommonBuyItemPop::OnBase() {
  // The close is set first, and Init then adds the opener's cancel action to it with +=.
  _view->OnCancelClick = {this, &CommonBuyItemPop::Close};
}

void CommonBuyItemPop::OnShow() {
  const Arguments& para = _view->Para;
  _view->Init(para.Get<std::string>(0), para.GetOptional<ItemPropData>(1), para.Get<std::string>(2),
              para.GetOptional<Action>(3).value_or(nullptr), para.GetOptional<Action>(4).value_or(nullptr));
}

void CommonBuyItemPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::CommonBuyItemPop);
}

}  // namespace velmarsk
