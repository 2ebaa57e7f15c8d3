/*
 * Fills the chest's view and passes a tap on a ready chest to the stored claim; id and type are
 * set before InitAction runs, so the logic can already read them there.
 */
#include "Game/UI/Task/ChestBase.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void ChestBase::Init(const ChestData& data, ActionOf<int> claim) {
  ChestId = data.Id;
  ChestType = data.Type;
  InitAction(data);
  _claim = std::move(claim);
}

void ChestBase::OnGetRewardClick() const {
  if (_claim) {
    _claim(ChestId);
  }
}

void ChestBase::SetTextPoint(int points) {
  TextPoint->SetText(std::to_string(points));
}

void ChestBase::SetIsShowReward(bool canShow) {
  if (const Ref<Button> button = StatusNormal->GetComponent<Button>()) {
    button->interactable = canShow;
  }
}

}  // namespace velmarsk
