/*
 * Fills the panel of an opened mail and runs its countdown. Init chooses the texts, the reward
 * cells and one of two buttons, and the one-second tick then rewrites the time left until the mail
 * expires. A claim goes through MailController, and the panel hides as soon as the request is
 * sent, without waiting for the answer.
 */
#include "Game/UI/Mail/MailDetail.h"

#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Mail/MailController.h"

namespace velmarsk {
namespace {

constexpr float kCellScale = 0.7f;
constexpr std::string_view kExpiresIn = "mail_ui_time_1";

}  // namespace

void MailDetail::OnBase() {
  _view->OnClaim = {this, &MailDetail::OnClaimClick};
  _view->OnConfirm = {this, &MailDetail::Hide};
}

void MailDetail::OnEnabled() {
  // The panel is hidden between mails, and every disable drops the tick.
  _view->SetOnUpdate1000MS({this, &MailDetail::UpdateTime});
}

void MailDetail::Init(const TMailData& mail) {
  // A copy, so the panel does not depend on the mailbox's list, which gets sorted and shortened
  // while a mail is open.
  _data = mail;
  _expirationDate = MailController::ExpirationDate(mail);
  const cfg::Mail& row = Tables().TBMail[mail.xmlId];
  _view->TextTitle->SetText(row.Title);
  _view->TextContent->SetText(row.Content);
  UpdateTime();

  const bool hasReward = mail.rewardId != 0;
  const bool isClaimed = mail.rewardStatus == 1;
  _view->ItemLayout->SetActive(hasReward);
  _view->BtnClaim->SetActive(hasReward && !isClaimed);
  // The exact opposite of the claim button's condition, so one of the two always shows.
  _view->BtnConfirm->SetActive(!hasReward || isClaimed);
  if (!hasReward) {
    return;
  }
  GameTool::SetRewardComponent(_view->ItemLayout, mail.rewardId, kCellScale);
  for (const Ref<ItemPropBase>& cell : _view->ItemLayout->GetComponentsInChildren<ItemPropBase>()) {
    cell->MaskCommon->SetActive(isClaimed);
  }
}

void MailDetail::OnClaimClick() {
  if (MailController::Instance().ClaimMail(_data)) {
    Hide();
  }
}

void MailDetail::UpdateTime() {
  // Without an expiry, as before the first Init, the tick must not take the mail for expired.
  if (_expirationDate <= 0) {
    return;
  }
  const int64_t remain = _expirationDate - TimerManager::TimeNow();
  if (remain <= 0) {
    Hide();
    return;
  }
  _view->TextTime->SetText(kExpiresIn, GameTool::TimeShowSingleCD(remain));
}

void MailDetail::Hide() const {
  _view->Object().SetActive(false);
}

}  // namespace velmarsk
