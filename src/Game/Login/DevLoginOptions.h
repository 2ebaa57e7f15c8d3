#pragma once

#include <string>
#include <vector>

#include "Game/Login/DevLoginOptionsBase.h"

namespace velmarsk {

class DevLoginOptionItem;
struct HostOption;

/// Lets a tester pick a game server and a device id, and hands the choice to the login flow as DEV_LOGIN_OK. The last
/// confirmed device id is kept on the device for the next time.
class DevLoginOptions : public LogicOf<DevLoginOptionsBase> {
 public:
  /// What a tap on Login does once a host and a device id are there, less closing the panel. The command line's
  /// --dev-login=ID comes here too.
  static void Confirm(const HostOption& host, const std::string& deviceId);

  void OnBase() override;
  void OnAwake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  const HostOption* CurrentHost() const { return _currentHost; }

 private:
  void InitHostItems();
  /// Null chooses none.
  void OnDevLoginItemSelect(const HostOption* host);
  void OnButtonResetClick();
  void OnButtonLoginClick();

  const HostOption* _currentHost = nullptr;
  std::vector<Ref<DevLoginOptionItem>> _allHosts;
};

}  // namespace velmarsk
