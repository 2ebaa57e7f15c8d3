/*
 * Draws the gift's window from FirstPayController::GetState and hands the two button taps to that
 * controller. Init runs when the window shows and again on each EXCHANGE_STAGE_UPDATE while it is
 * enabled, so a claim's reply reaches the window through the event and not through a direct call.
 * Nothing about the gift is kept here between draws.
 */
#include "Game/UI/Pay/FirstPay.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Pay/FirstPayController.h"

namespace velmarsk {
namespace {

// Children without an ItemPropBase are passed over.
void MarkReceived(const GameObject& content) {
  for (const Ref<GameObject>& cell : content.Children()) {
    if (const Ref<ItemPropBase> item = cell->GetComponent<ItemPropBase>()) {
      item->SetReceived(true);
    }
  }
}

}  // namespace

void FirstPay::OnBase() {
  FirstPayController& gift = FirstPayController::Instance();
  // The capture refers to the singleton itself, so it stays valid after OnBase returns.
  _view->onPayClick = {this, [&gift] { gift.PayFirstGift(); }};
  _view->onClaimClick = {this, [&gift] { gift.GetFirstGift(); }};
}

void FirstPay::OnShow() {
  Init();
}

void FirstPay::OnEnabled() {
  EventCenter::Instance().On(EventId::EXCHANGE_STAGE_UPDATE, {this, &FirstPay::Init});
}

void FirstPay::OnDisabled() {
  EventCenter::Instance().Off(EventId::EXCHANGE_STAGE_UPDATE, {this, &FirstPay::Init});
}

void FirstPay::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::FirstPay);
}

void FirstPay::Init() {
  // Init also redraws a window that already shows one of these parts, so all three are hidden
  // first and each step turns on just its own.
  _view->BtnBuy->SetActive(false);
  _view->BtnClaim->SetActive(false);
  _view->Time->SetActive(false);
  const std::array days = {_view->RewardContentDay1, _view->RewardContentDay2, _view->RewardContentDay3};
  for (int day = 0; day < FirstPayController::kDays; ++day) {
    GameTool::SetRewardComponent(days[day], FirstPayController::kFirstDayReward + day, kCellScale);
  }

  const FirstPayState state = FirstPayController::GetState();
  switch (state.step) {
    case FirstPayState::Step::NotBought:
      _view->BtnBuy->SetActive(true);
      return;
    case FirstPayState::Step::Finished:
      Close();
      return;
    case FirstPayState::Step::Claimable:
    case FirstPayState::Step::Locked:
      break;
  }
  // With receivedDays 1, only the first day's cells are marked. This walks the cells' objects, so
  // it has to follow the filling above.
  for (int day = 0; day < state.receivedDays; ++day) {
    MarkReceived(*days[day]);
  }
  if (state.step == FirstPayState::Step::Locked) {
    _view->Time->SetActive(true);
    _view->TextTime->SetText(GameTool::TimeShowCountDownTo(state.unlockTime));
    return;
  }
  _view->BtnClaim->SetActive(true);
}

}  // namespace velmarsk
