/*
 * Starts the analytics service from the settings and records that in a flag, which TaTool asks
 * before it sends anything. The flag lives in a singleton of its own, so the static methods need
 * no TAManager instance.
 */
#include "Core/Plugins/TAManager.h"

#include "Core/Settings.h"
#include "Engine/Base/Host.h"
#include "Engine/Services/DeviceServices.h"

namespace velmarsk {
namespace {

struct AnalyticsState : Singleton<AnalyticsState> {
  bool isStarted = false;
};

}  // namespace

bool TAManager::IsTAInited() {
  return AnalyticsState::Instance().isStarted;
}

void TAManager::InitTA() {
  if (Host::Instance().isEditor) {
    return;
  }
  AnalyticsService& analytics = *DeviceServices::Instance().analytics;
  analytics.Start(Settings::Get("analyticsAppId"), Settings::Get("analyticsReceiver"));
  analytics.EnableAutomaticEvents(AnalyticsService::kAppStart | AnalyticsService::kAppEnd |
                                  AnalyticsService::kAppCrash | AnalyticsService::kAppInstall);
  // Set last, so a start that throws leaves the flag false.
  AnalyticsState::Instance().isStarted = true;
}

void TAManager::WhenStarted() {
  if (ClaimTheRun()) {
    InitTA();
  }
}

}  // namespace velmarsk
