#pragma once

#include <string>

namespace velmarsk {

/// Facts about the device and the installed package. A call that the device cannot answer throws.
class DeviceHelper {
 public:
  virtual ~DeviceHelper() = default;

  /// The same in every run. It is all that an account logs in with, so keep it out of logs.
  virtual std::string DeviceId() = 0;
  virtual std::string AdvertisingId() = 0;
  /// A tag such as "en-GB" or "zh-Hant-TW".
  virtual std::string Language() = 0;
  virtual std::string Version() = 0;
  virtual int VersionCode() = 0;
  virtual void Vibrate() = 0;
};

}  // namespace velmarsk
