/*
 * Fills the bubble with a reward's cells when the view's Init calls in, and checks on each update
 * for a press outside them.
 */
#include "Game/UI/Item/CommonChestBubble.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Layout.h"
#include "Game/Tools/GameToolWidgets.h"

namespace velmarsk {

void CommonChestBubble::OnBase() {
  _view->_init = {this, &CommonChestBubble::Init};
}

void CommonChestBubble::OnEnabled() {
  _view->SetOnUpdateAction({this, &CommonChestBubble::HideOnPressElsewhere});
}

void CommonChestBubble::Init(int rewardId) {
  // The cells from the last fill are kept, so showing the same reward again costs no rebuild.
  if (rewardId == _rewardId) {
    return;
  }
  GameTool::SetRewardComponent(_view->ContentReward, rewardId, 1);
  LayoutDriver::Rebuild(*_view->ContentReward->Parent());
  _rewardId = rewardId;
}

void CommonChestBubble::HideOnPressElsewhere() {
  if (Input::WasPointerPressed() && !GameTool::IsPointerOverTargetUIObject(_view->ContentReward)) {
    _view->SetActive(false);
  }
}

}  // namespace velmarsk
