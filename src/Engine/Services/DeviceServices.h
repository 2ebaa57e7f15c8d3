#pragma once

#include <memory>

#include "Engine/Base/Registry.h"
#include "Engine/Services/AdService.h"
#include "Engine/Services/DeviceHelper.h"
#include "Engine/Services/ReportingServices.h"
#include "Engine/Services/StoreService.h"

namespace velmarsk {

/// What a device offers the game from outside. Each starts out as its desktop sandbox; a port puts its own in place
/// before the game first asks. All of them call back on the main thread.
struct DeviceServices : Singleton<DeviceServices> {
  DeviceServices();

  std::unique_ptr<StoreService> store;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<SocialService> social;
  std::unique_ptr<CrashService> crash;
  std::unique_ptr<DeviceHelper> helper;
};

}  // namespace velmarsk
