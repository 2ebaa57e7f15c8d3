/*
 * Draws one kind of mail as rows copied from a hidden template, and keeps rows, tab dots and the
 * opened mail in step with MailController. _curPage decides which list is drawn, claimed and
 * deleted. The window keeps no mails itself: a claim or deletion goes to the controller, and the
 * rows change only when MAIL_UPDATE comes back. A mail to open arrives by SHOW_MAIL_DETAIL.
 */
#include "Game/UI/Mail/MailMainPop.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Mail/MailCell.h"
#include "Game/UI/Mail/MailDetail.h"

namespace velmarsk {

void MailMainPop::OnBase() {
  _view->OnDeleteAll = {this, &MailMainPop::OnDeleteAllClick};
  _view->OnClaimAll = {this, &MailMainPop::OnClaimAllClick};
  _view->OnToggle = {this, &MailMainPop::OnToggleClick};
  _view->MailItem->SetActive(false);
  _view->MailItemPop->Object().SetActive(false);
}

void MailMainPop::OnShow() {
  InitView();
  UpdateRedPoint();
}

void MailMainPop::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<TMailData>(EventId::SHOW_MAIL_DETAIL, {this, &MailMainPop::ShowDetail});
  events.On(EventId::MAIL_UPDATE, {this, &MailMainPop::OnMailUpdate});
}

void MailMainPop::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<TMailData>(EventId::SHOW_MAIL_DETAIL, {this, &MailMainPop::ShowDetail});
  events.Off(EventId::MAIL_UPDATE, {this, &MailMainPop::OnMailUpdate});
}

void MailMainPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayerMail);
}

void MailMainPop::OnToggleClick(int kind) {
  // The tab dots stay as they are: they follow the mails, not the tab.
  if (kind != _curPage) {
    // Set before InitView, which reads it to pick the list.
    _curPage = kind;
    InitView();
  }
}

void MailMainPop::OnClaimAllClick() {
  MailController::Instance().ClaimAllMail(_curPage);
}

void MailMainPop::OnDeleteAllClick() {
  MailController::Instance().DeleteAllMail(_curPage);
}

void MailMainPop::InitView() {
  // Done before the empty check, so that a list that has just become empty leaves no old rows
  // behind.
  UITools::DestroyAllChildren(_view->MailParent);
  // This is the controller's own list, null before the first login, so the sort below reorders the
  // mailbox itself. The sort is stable: statuses 1, 0, 1, 0 become 0, 0, 1, 1, and mails of equal
  // status keep their order.
  std::vector<TMailData>* list = MailController::Instance().GetMailData(_curPage);
  const bool isEmpty = !list || list->empty();
  _view->TextNoItem->SetActive(isEmpty);
  if (isEmpty) {
    return;
  }
  // The mailbox keeps this order, unread first.
  std::ranges::stable_sort(*list, {}, &TMailData::status);
  for (const TMailData& mail : *list) {
    const Ref<GameObject> row = Instantiate(_view->MailItem, _view->MailParent);
    row->SetActive(true);
    UITools::GetComponentLogic<MailCell>(row)->Init(mail);
  }
}

void MailMainPop::UpdateRedPoint() const {
  const MailController& mails = MailController::Instance();
  _view->CommonRedPoint->SetActive(mails.HasRewardToClaim(static_cast<int>(MailType::Common)));
  _view->SystemRedPoint->SetActive(mails.HasRewardToClaim(static_cast<int>(MailType::System)));
}

void MailMainPop::ShowDetail(const TMailData& mail) {
  // Shown before Init, because Init hides the panel again if the mail has already expired.
  _view->MailItemPop->Object().SetActive(true);
  _view->MailItemPop->UILogic<MailDetail>()->Init(mail);
}

void MailMainPop::OnMailUpdate() {
  InitView();
  UpdateRedPoint();
  // A mail that is gone from the mailbox cannot stay open; one that stays shows what it is now, claimed perhaps.
  const Ref<GameObject> detail(_view->MailItemPop->Object());
  if (detail->IsActiveSelf()) {
    MailDetail& shown = *_view->MailItemPop->UILogic<MailDetail>();
    const TMailData* mail = nullptr;
    if (const std::vector<TMailData>* list = MailController::Instance().GetMailData(_curPage)) {
      const auto found = std::ranges::find(*list, shown.Data().id, &TMailData::id);
      // Points into the controller's list, so it must not be kept beyond this call; Init takes a
      // copy.
      mail = found == list->end() ? nullptr : &*found;
    }
    if (mail) {
      shown.Init(*mail);
    } else {
      detail->SetActive(false);
    }
  }
}

}  // namespace velmarsk
