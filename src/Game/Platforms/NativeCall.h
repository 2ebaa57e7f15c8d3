#pragma once

#include <string>

#include "Engine/Services/DeviceServices.h"

/// The game's calls into the device helper. They throw when the helper fails.
namespace velmarsk::NativeCall {

inline std::string GetDeviceId() {
  return DeviceServices::Instance().helper->DeviceId();
}

inline std::string GetDeviceLanguage() {
  return DeviceServices::Instance().helper->Language();
}

}  // namespace velmarsk::NativeCall
