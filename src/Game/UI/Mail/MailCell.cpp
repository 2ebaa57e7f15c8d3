/*
 * Drives one row of the mail list. Init copies a mail and fills the row from it and its tables;
 * UpdateTime then renews both times every second and hides the row on expiry. A tap on the row or
 * its reward sends the copied mail out with SHOW_MAIL_DETAIL.
 */
#include "Game/UI/Mail/MailCell.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Mail/MailController.h"

namespace velmarsk {
namespace {

constexpr float kCellScale = 0.48f;
constexpr std::string_view kExpiresIn = "mail_ui_time_1";
constexpr std::string_view kReceivedAgo = "mail_ui_time_2";

}  // namespace

void MailCell::OnBase() {
  _view->OnOpen = {this, &MailCell::OnOpenClick};
}

void MailCell::OnEnabled() {
  // Every disable drops the tick, and the list is hidden with the lobby during a battle.
  _view->SetOnUpdate1000MS({this, &MailCell::UpdateTime});
}

void MailCell::Init(const TMailData& mail) {
  _data = mail;
  _expirationDate = MailController::ExpirationDate(mail);
  ShowRead(mail.status == 1);
  _view->TextTitle->SetText(Tables().TBMail[mail.xmlId].Title);
  // Fills the times at once instead of at the next tick.
  UpdateTime();
  const bool hasReward = mail.rewardId != 0;
  _view->ItemLayout->SetActive(hasReward);
  if (!hasReward) {
    return;
  }
  GameTool::SetRewardComponent(_view->ItemLayout, mail.rewardId, kCellScale, {this, &MailCell::OnOpenClick});
  for (const Ref<ItemPropBase>& cell : _view->ItemLayout->GetComponentsInChildren<ItemPropBase>()) {
    // Covers the cells of a reward already claimed, and uncovers them when the row is given a mail
    // with an unclaimed one.
    cell->MaskCommon->SetActive(mail.rewardStatus == 1);
  }
}

void MailCell::OnOpenClick() {
  EventCenter::Instance().Emit<TMailData>(EventId::SHOW_MAIL_DETAIL, _data);
  // The mail stays unread in the mailbox until a claim or the server says otherwise; only the row looks read.
  if (_data.status == 0) {
    ShowRead(true);
  }
}

void MailCell::UpdateTime() {
  // The tick is set on enabling, which may be before Init has set a date.
  if (_expirationDate <= 0) {
    return;
  }
  const int64_t now = TimerManager::TimeNow();
  const int64_t remain = _expirationDate - now;
  if (remain <= 0) {
    _view->Object().SetActive(false);
    return;
  }
  // Sent at 1000, expiring at 8200 and seen at 4600, a mail has 3600 seconds left and came 3600
  // seconds ago.
  _view->TextExpiredTime->SetText(kExpiresIn, GameTool::TimeShowSingleCD(remain));
  _view->TextReceivedTime->SetText(kReceivedAgo, GameTool::TimeShowSingleCD(now - _data.sendTime));
}

void MailCell::ShowRead(bool isRead) const {
  _view->RedPoint->SetActive(!isRead);
  _view->BgGray->SetActive(isRead);
}

}  // namespace velmarsk
