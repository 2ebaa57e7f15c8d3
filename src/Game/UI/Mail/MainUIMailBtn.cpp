/*
 * Keeps the dot on the mailbox button in step with the rewards waiting in any kind of mail, and
 * opens the mailbox on a click. MAIL_UPDATE is heard only while the button is enabled, so
 * OnEnabled reads the current state first.
 */
#include "Game/UI/Mail/MainUIMailBtn.h"

#include "Core/Event/EventCenter.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Mail/MailController.h"

namespace velmarsk {

void MainUIMailBtn::OnBase() {
  _view->OnClickAction = {this, &MainUIMailBtn::OnClick};
}

void MainUIMailBtn::OnEnabled() {
  UpdateRedPoint();
  EventCenter::Instance().On(EventId::MAIL_UPDATE, {this, &MainUIMailBtn::UpdateRedPoint});
}

void MainUIMailBtn::OnDisabled() {
  EventCenter::Instance().Off(EventId::MAIL_UPDATE, {this, &MainUIMailBtn::UpdateRedPoint});
}

void MainUIMailBtn::UpdateRedPoint() const {
  _view->RedPoint->SetActive(MailController::Instance().IsShowRedPoint());
}

void MainUIMailBtn::OnClick() const {
  UIManager::Instance().OpenUI(UIDataInfo::PlayerMail);
  _view->MenuPop->SetActive(false);
}

}  // namespace velmarsk
