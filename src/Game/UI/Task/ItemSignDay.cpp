/*
 * Drives one day of the sign-in board: UpdateView fills the title and cells, and ChangeState sets
 * the looks, the tap and the red dot for a state. A tap on a ready day closes the cells and sends
 * the claim; OnClaimed and OnClaimFailed both go through ChangeState, which opens them again. A
 * claimed day may still offer an ad, after which the free gift is requested. UpdateView has to
 * come before a state is set, since the states use _day and the cells.
 */
#include "Game/UI/Task/ItemSignDay.h"

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AdManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk {

using GameDefine::TaskState;

void ItemSignDay::OnBase() {
  _view->OnUpdateViewAction = {this, &ItemSignDay::UpdateView};
  _view->OnUpdateStateAction = {this, &ItemSignDay::ChangeState};
  _adCallback = {this, &ItemSignDay::AdCallback};
}

void ItemSignDay::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::SIGN_AD, {this, &ItemSignDay::ChangeStateEvent});
}

void ItemSignDay::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::SIGN_AD, {this, &ItemSignDay::ChangeStateEvent});
}

void ItemSignDay::UpdateView(int day, int rewardId) {
  _view->_textTitle->SetText("common_ui_day", day);
  _day = day;
  const GameTool::IntRows rows = GameTool::ConvertStringTo2DArray1(Tables().TbReward[rewardId].Content);
  // The cells are made once; a later board shows the same day's reward in them.
  if (_view->Items.empty()) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const Ref<ItemPropBase> cell = Instantiate(_view->RewardCell, _view->_contentReward);
      cell->SetActive(true);
      _view->Items.push_back(cell);
    }
  }
  for (size_t i = 0; i < _view->Items.size(); ++i) {
    // A row is an item id and an amount. With rows {1, 100} and {2, 5} and three cells, the first
    // two show and the third hides; a row of fewer than two numbers hides its cell as well.
    const bool isShown = i < rows.size() && rows[i].size() >= 2;
    _view->Items[i]->SetActive(isShown);
    if (isShown) {
      _view->Items[i]->OnUpdateView(rows[i][0], rows[i][1]);
    }
  }
  // Starts from the unfinished look, so that a ready or claimed look from before does not linger
  // until the day's state is set.
  ChangeState(TaskState::UNFINISH);
}

void ItemSignDay::ChangeState(TaskState state) {
  _view->State = state;
  // Each state sets every look and the tap afresh, so that a new cycle leaves nothing of the last one behind.
  switch (state) {
    case TaskState::UNFINISH:
      _view->CanReceive = false;
      _view->RemoveClickEvent();
      _view->SetEffect(false);
      _view->SetNormalBG(true);
      _view->SetClaimedBg(false);
      _view->SetAdBg(false);
      SetCellsClickable(true);
      MarkRedDot(false);
      break;
    case TaskState::UNCLAIMED:
      _view->CanReceive = true;
      _view->SetButtonClickEvent({this, &ItemSignDay::ReceiveRequest}, _day);
      _view->SetEffect(true);
      _view->SetNormalBG(true);
      _view->SetClaimedBg(false);
      _view->SetAdBg(false);
      SetCellsClickable(true);
      MarkRedDot(true);
      break;
    case TaskState::CLAIMED:
      // GetReward returns at once without this flag, so it has to be set before the call below.
      _view->CanReceive = true;
      _view->RemoveClickEvent();
      _view->SetEffect(false);
      SetCellsClickable(true);
      MarkRedDot(false);
      // Claimed, but perhaps with an ad on offer. For day 3, an advertisement record of type
      // kSignInAd, key 3 and frequency 1 keeps the normal background and makes a tap ask for the
      // ad; at frequency 0 the day gets no tap and its cells are ticked.
      if (TaskController::IsCanGetFreeGift(TaskController::kSignInAd, _day)) {
        _view->SetButtonClickEvent({this, &ItemSignDay::AskForAd}, _day);
        _view->SetNormalBG(true);
        _view->SetClaimedBg(false);
        _view->SetAdBg(true);
        for (const Ref<ItemPropBase>& item : _view->Items) {
          item->SetReceived(false);
        }
      } else {
        _view->SetNormalBG(false);
        _view->SetClaimedBg(true);
        _view->SetAdBg(false);
        GetReward();
      }
      break;
  }
}

void ItemSignDay::GetReward() {
  if (!_view->CanReceive) {
    return;
  }
  for (const Ref<ItemPropBase>& item : _view->Items) {
    item->SetReceived(true);
  }
}

void ItemSignDay::ReceiveRequest(int day) {
  // Day and cells stop taking taps while the request is out, so that a second tap cannot send the
  // claim twice.
  SetCellsClickable(false);
  _view->RemoveClickEvent();
  TaskController::Instance().SignInDay(day, {this, &ItemSignDay::OnClaimed}, {this, &ItemSignDay::OnClaimFailed});
}

// TaskController has stored the new sign-in record by the time this runs, so the model already
// counts the day as claimed.
void ItemSignDay::OnClaimed() {
  ChangeState(TaskState::CLAIMED);
}

// ReceiveRequest does not touch _view->State, so setting that state again brings back the tap and
// the cells it closed.
void ItemSignDay::OnClaimFailed() {
  // The day stays as it was, and can be claimed again.
  ChangeState(_view->State);
}

// The event reaches the other enabled days too, so the day number picks the right one. Running the
// claimed state again asks IsCanGetFreeGift afresh, which is how the ad look gives way to the
// ticked cells.
void ItemSignDay::ChangeStateEvent(int day) {
  if (day == _day) {
    ChangeState(TaskState::CLAIMED);
  }
}

void ItemSignDay::AskForAd(int /*day*/) {
  UIManager::Instance().OpenUI(UIDataInfo::CommonTipsPop,
                               {CommonTipsType::Ad, std::string("tips_ad_title_1"), std::string("tips_ad_desc_1"),
                                std::string("btn_cancel"), std::string(), Action(), _adCallback});
}

// The callback copies the day and holds no pointer to this row, so the gift is requested for the
// right day even if the row has closed or been refilled during the ad.
void ItemSignDay::AdCallback() {
  AdManager::Instance().ShowRewardedAd(
      "DoubleRewardSignReward",
      {kForever, [day = _day] { TaskController::Instance().GetFreeGift(TaskController::kSignInAd, day); }});
}

void ItemSignDay::SetCellsClickable(bool clickable) {
  for (const Ref<ItemPropBase>& item : _view->Items) {
    item->SetCanClick(clickable);
  }
}

void ItemSignDay::MarkRedDot(bool on) const {
  if (_view->RedDot) {
    RedDotManager::Instance().MarkRedDot(_view->RedDot->key, on);
  }
}

}  // namespace velmarsk
