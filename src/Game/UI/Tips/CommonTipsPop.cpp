/*
 * Makes both buttons close the dialog, then fills it if the parameters have one of the accepted
 * shapes.
 */
#include "Game/UI/Tips/CommonTipsPop.h"

#include "Game/Common/UIManager.h"

namespace velmarsk {

void CommonTipsPop::OnBase() {
  _view->OnCancelClick = {this, &CommonTipsPop::Close};
  _view->OnConfirmClick = {this, &CommonTipsPop::Close};
}

void CommonTipsPop::OnShow() {
  constexpr int kWithoutActions = 5;
  constexpr int kWithActions = 7;
  const Arguments& para = _view->Para;
  const CommonTipsType* type = para.Count() > 0 ? para.Find<CommonTipsType>(0) : nullptr;
  if (!type) {
    return;
  }
  // Seven parameters suit both types, five suit only Normal. Anything else, such as six parameters
  // or an Ad with five, skips Init and leaves the texts as they were.
  const bool withActions =
      para.Count() == kWithActions && (*type == CommonTipsType::Normal || *type == CommonTipsType::Ad);
  if (withActions || (para.Count() == kWithoutActions && *type == CommonTipsType::Normal)) {
    _view->Init(*type, para.Get<std::string>(1), para.Get<std::string>(2), para.Get<std::string>(3),
                para.Get<std::string>(4), para.GetOptional<Action>(5).value_or(nullptr),
                para.GetOptional<Action>(6).value_or(nullptr));
  }
}

void CommonTipsPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::CommonTipsPop);
}

}  // namespace velmarsk
