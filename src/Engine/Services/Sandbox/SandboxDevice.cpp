/*
 * Answers for the device from the sandbox's stored ids, the locale variables and the host. The ids
 * and the language throw while their fault is on, and the other calls have no fault.
 */
#include "Engine/Services/Sandbox/SandboxDevice.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Base/Error.h"
#include "Engine/Base/Host.h"
#include "Engine/Services/Sandbox/Sandbox.h"

namespace velmarsk {
namespace {

void FailOn(Sandbox::Fault fault) {
  if (Sandbox::Has(fault)) {
    throw Error("the device does not answer");
  }
}

}  // namespace

std::string SandboxDevice::DeviceId() {
  FailOn(Sandbox::Fault::Device);
  return Sandbox::StableId("device-id");
}

std::string SandboxDevice::AdvertisingId() {
  FailOn(Sandbox::Fault::AdvertisingId);
  return Sandbox::StableId("advertising-id");
}

std::string SandboxDevice::Language() {
  FailOn(Sandbox::Fault::Device);
  // The first variable that is set and not empty decides, in the order of precedence that POSIX
  // gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      const std::string_view locale = value;  // Such as "de_DE.UTF-8@euro".
      // The example is cut at its first dot to "de_DE" and becomes "de-DE". Without a dot or an @
      // the whole text is kept.
      std::string tag(locale.substr(0, locale.find_first_of(".@")));
      std::ranges::replace(tag, '_', '-');
      return tag;
    }
  }
  return "";
}

std::string SandboxDevice::Version() {
  return Host::Instance().version;
}

int SandboxDevice::VersionCode() {
  return Host::Instance().versionCode;
}

void SandboxDevice::Vibrate() {
  Sandbox::Record("device", "vibrate");
}

}  // namespace velmarsk
