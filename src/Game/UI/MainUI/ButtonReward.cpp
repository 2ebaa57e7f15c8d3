/*
 * Shows a reward box in the look of its state, with the view's three actions all ending in
 * SwitchState. CanReceive gives the shut box plus the dot, Received the open box alone.
 */
#include "Game/UI/MainUI/ButtonReward.h"

namespace velmarsk {

void ButtonReward::OnBase() {
  _view->UnclaimedAction = {this, &ButtonReward::SetUnclaimed};
  _view->CanClaimAction = {this, &ButtonReward::SetCanClaim};
  _view->ClaimedAction = {this, &ButtonReward::SetClaimed};
}

void ButtonReward::SwitchState(RewardBoxState state) const {
  _view->UnclaimedImg->SetActive(state != RewardBoxState::Received);
  _view->RedDot->SetActive(state == RewardBoxState::CanReceive);
  _view->ClaimedImg->SetActive(state == RewardBoxState::Received);
}

}  // namespace velmarsk
