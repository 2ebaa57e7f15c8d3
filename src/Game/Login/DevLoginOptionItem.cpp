/*
 * Ties a button to one host: a tap emits the stored pointer, which DevLoginOptions receives.
 */
#include "Game/Login/DevLoginOptionItem.h"

#include "Core/Event/EventCenter.h"
#include "Game/Login/LoginFlowOptions.h"

namespace velmarsk {

void DevLoginOptionItem::OnBase() {
  _view->OnClick = {this, &DevLoginOptionItem::OnClick};
}

void DevLoginOptionItem::SetData(const HostOption& host) {
  // Only the address is kept, so the host must outlive this item.
  _host = &host;
  _view->SetText(host.Text);
}

void DevLoginOptionItem::OnClick() const {
  EventCenter::Instance().Emit<const HostOption*>(EventId::DEV_LOGIN_ITEM_SELECT, _host);
}

}  // namespace velmarsk
