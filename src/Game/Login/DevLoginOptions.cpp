/*
 * Runs the login panel: it makes a button for each host, tracks the chosen one and confirms the
 * login. A choice travels as a DEV_LOGIN_ITEM_SELECT event, from a tap or from OnStart, and ends
 * in OnDevLoginItemSelect. Confirm is static and works without a panel.
 */
#include "Game/Login/DevLoginOptions.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Host.h"
#include "Engine/Scene/Template.h"
#include "Game/Login/DevLoginOptionItem.h"
#include "Game/Login/LoginFlowOptions.h"

namespace velmarsk {
namespace {

/// What the login asks for when the host is reached through a server list, which chooses the server.
constexpr int kServerOfTheList = -1;
constexpr int kFirstServer = 1;

}  // namespace

void DevLoginOptions::Confirm(const HostOption& host, const std::string& deviceId) {
  LoginFlowOptionsData data{.deviceId = deviceId, .ip = host.Ip, .list = host.ServerList, .serverId = host.ServerId};
  // A host without an ip gets -1 whatever its ServerId. With an ip, 0 becomes 1 and 5 stays 5.
  if (data.ip.empty()) {
    data.serverId = kServerOfTheList;
  } else if (data.serverId <= 0) {
    data.serverId = kFirstServer;
  }
  // Key and kPerDevice must match the read in OnAwake, or the saved id would not be found again.
  LocalStorage::SetStorage(LocalStorageId::DEV_DEVICEID, deviceId, kPerDevice);

  LoginFlowOptions& options = LoginFlowOptions::Instance();
  // The options are filled before the event goes out, so a listener of DEV_LOGIN_OK can already
  // read them.
  options.loginFlowOptionsData = data;
  options.LoginFlowServerId = *data.serverId;
  EventCenter::Instance().Emit<LoginFlowOptionsData>(EventId::DEV_LOGIN_OK, data);
}

void DevLoginOptions::OnBase() {
  _view->OnLogin = {this, &DevLoginOptions::OnButtonLoginClick};
  _view->OnReset = {this, &DevLoginOptions::OnButtonResetClick};
}

void DevLoginOptions::OnAwake() {
  InitHostItems();
  _view->SetInputDeviceId(LocalStorage::TryGet<std::string>(LocalStorageId::DEV_DEVICEID, kPerDevice));
}

void DevLoginOptions::OnEnabled() {
  EventCenter::Instance().On<const HostOption*>(EventId::DEV_LOGIN_ITEM_SELECT,
                                                {this, &DevLoginOptions::OnDevLoginItemSelect});
}

void DevLoginOptions::OnDisabled() {
  EventCenter::Instance().Off<const HostOption*>(EventId::DEV_LOGIN_ITEM_SELECT,
                                                 {this, &DevLoginOptions::OnDevLoginItemSelect});
}

void DevLoginOptions::OnStart() {
  // The editor preselects host1 through the same event as a tap, so it takes effect only once
  // OnEnabled has subscribed.
  if (Host::Instance().isEditor) {
    EventCenter::Instance().Emit<const HostOption*>(EventId::DEV_LOGIN_ITEM_SELECT,
                                                    &LoginFlowOptions::Instance().host1());
  }
}

// The items keep pointers to the entries of Hosts, so that container must not change while the
// panel lives.
void DevLoginOptions::InitHostItems() {
  for (const HostOption& host : LoginFlowOptions::Instance().Hosts) {
    const Ref<GameObject> button = Instantiate(_view->Item, _view->Content);
    // The view hides the template, so its copy has to be switched on.
    button->SetActive(true);
    const Ref<DevLoginOptionItem> item = button->GetComponent<DevLoginOptionItemBase>()->UILogic<DevLoginOptionItem>();
    item->SetData(host);
    _allHosts.push_back(item);
  }
}

void DevLoginOptions::OnDevLoginItemSelect(const HostOption* host) {
  _currentHost = host;
  for (const Ref<DevLoginOptionItem>& item : _allHosts) {
    // Compares addresses, not contents. With null, every button can be tapped again, since each
    // item holds a host.
    item->View().SetBtnInteractable(item->Data() != host);
  }
  if (host && host->ServerId != 0) {
    _view->SetInputServerId(std::to_string(host->ServerId));
  }
}

void DevLoginOptions::OnButtonResetClick() {
  _view->SetInputDeviceId(std::nullopt);
  _view->SetInputServerId("");
  // Calls the handler directly, without an event, so other listeners do not hear of the reset.
  OnDevLoginItemSelect(nullptr);
}

void DevLoginOptions::OnButtonLoginClick() {
  const std::string deviceId = _view->GetInputDeviceId();
  // Without a host or a device id the tap does nothing and the panel stays open.
  if (!_currentHost || deviceId.empty()) {
    return;
  }
  Confirm(*_currentHost, deviceId);
  _view->Object().Destroy();
}

}  // namespace velmarsk
