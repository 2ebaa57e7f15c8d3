#pragma once

#include "Engine/Services/DeviceHelper.h"

namespace velmarsk {

/// The desktop as a device. Its ids are random and belong to the profile; its language is the user's locale.
class SandboxDevice : public DeviceHelper {
 public:
  std::string DeviceId() override;
  std::string AdvertisingId() override;
  std::string Language() override;
  std::string Version() override;
  int VersionCode() override;
  void Vibrate() override;
};

}  // namespace velmarsk
