/*
 * Drives one point chest on the bar. The bar gives it a number, a reward, a threshold and a state
 * through the view, whose calls land in the handlers that OnBase sets, so OnBase has to come
 * before Init.
 */
#include "Game/UI/Activity/NodeChest.h"

#include "Engine/UI/Text.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"

namespace velmarsk {

void NodeChest::OnBase() {
  _view->_init = {this, &NodeChest::Init};
  _view->_updateView = {this, &NodeChest::UpdateState};
  _view->_receive = {this, &NodeChest::Receive};
  _view->_showDesc = {this, &NodeChest::ShowDesc};
  _view->_normal->SetActive(true);
  _view->_claim->SetActive(false);
  _view->_claimed->SetActive(false);
}

void NodeChest::Init(int id, int rewardId, int point, ChestState state) {
  _view->ID = id;
  _view->RewardId = rewardId;
  _view->Point = point;
  _view->_pointText->SetText(std::to_string(point));
  UpdateState(state);
}

// Starts from the shut look that OnBase sets, so Normal stores the state and touches no object.
void NodeChest::UpdateState(ChestState state) {
  _view->State = state;
  switch (state) {
    case ChestState::Claimed:
      _view->_normal->SetActive(false);
      _view->_claim->SetActive(false);
      _view->_claimed->SetActive(true);
      break;
    case ChestState::Claim:
      _view->_normal->SetActive(false);
      _view->_claim->SetActive(true);
      break;
    case ChestState::Normal:
      break;
  }
}

// The look changes in the callback and not at the click, so a chest is not shown as claimed while
// the request is still under way.
void NodeChest::Receive() {
  // Whether it may be claimed is for the server to say.
  ActivityDataController::Instance().ClaimSevenDayChest(_view->ID,
                                                        {this, [this] { UpdateState(ChestState::Claimed); }});
}

void NodeChest::ShowDesc() const {
  _view->ChestTip->ShowAbove(_view->Position(), _view->RewardId);
}

}  // namespace velmarsk
