#pragma once

#include <string_view>

#include "Game/Platforms/IPlatform.h"

namespace velmarsk {

/// A player's device. To the servers, a desktop passes for the phone.
class PlatformNative : public IPlatform {
 public:
  /// Our code for a device's language tag, supported or not; the tag itself when we have none.
  static std::string MapLanguage(std::string_view deviceLanguage);

  void Init() override { FillEndpoints(); }
  std::string DeviceId() const override;
  std::string PlatformSID() const override { return "appandroid"; }
  std::string DefaultLanguage() const override;
  std::string GetPFConfigKey() const override { return "A_GP"; }
  std::string GetVersion() const override;
  int GetVersionCode() const override;
  void Vibrate() const override;
};

}  // namespace velmarsk
