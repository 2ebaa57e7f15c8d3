/*
 * Gives every service its sandbox at construction, so that no pointer starts out null. The
 * initializers stand in the order of the members' declarations, which is the order in which they
 * run.
 */
#include "Engine/Services/DeviceServices.h"

#include "Engine/Services/Sandbox/SandboxAds.h"
#include "Engine/Services/Sandbox/SandboxDevice.h"
#include "Engine/Services/Sandbox/SandboxReporting.h"
#include "Engine/Services/Sandbox/SandboxStore.h"

namespace velmarsk {

DeviceServices::DeviceServices()
    : store(std::make_unique<SandboxStore>()),
      ads(std::make_unique<SandboxAds>()),
      attribution(std::make_unique<SandboxAttribution>()),
      analytics(std::make_unique<SandboxAnalytics>()),
      social(std::make_unique<SandboxSocial>()),
      crash(std::make_unique<SandboxCrashes>()),
      helper(std::make_unique<SandboxDevice>()) {}

}  // namespace velmarsk
