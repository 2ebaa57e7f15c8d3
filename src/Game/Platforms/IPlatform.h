#pragma once

#include <optional>
#include <string>

namespace velmarsk {

/// What differs between the editor and a player's device. Reach the one in use through PlatformManager::PF.
class IPlatform {
 public:
  virtual ~IPlatform() = default;

  virtual void Init() {}

  virtual std::string DeviceId() const { return ""; }
  /// How the servers name this platform.
  virtual std::string PlatformSID() const { return ""; }
  virtual std::string DefaultLanguage() const { return ""; }
  /// Picks this platform's part of the remote configuration.
  virtual std::string GetPFConfigKey() const { return ""; }
  virtual std::string GetCountry() const { return "cn"; }
  virtual std::string GetVersion() const { return "1.0.0"; }
  virtual int GetVersionCode() const { return 1; }
  virtual void Vibrate() const {}

  /// The advertising id; none until the plug-ins have started, and empty on a device that gives none.
  std::optional<std::string> Gaid;

 protected:
  /// Gives GlobalData the addresses of the services on the hosts that the settings name.
  static void FillEndpoints();
};

}  // namespace velmarsk
