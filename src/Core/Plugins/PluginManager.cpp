/*
 * Runs three start-up steps in turn: the advertising id, the social service, then crash reporting.
 * The last two may finish later, through callbacks, so InitPlugin can return before either service
 * is ready.
 */
#include "Core/Plugins/PluginManager.h"

#include "Core/GameHooks.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/DeviceServices.h"

namespace velmarsk {
namespace {

SocialService& Social() {
  return *DeviceServices::Instance().social;
}

}  // namespace

void PluginManager::WhenStarted() {
  if (ClaimTheRun()) {
    InitPlugin();
  }
}

void PluginManager::InitPlugin() {
  InitGAID();
  InitSocialSdk();
  InitCrashReporting();
}

void PluginManager::InitGAID() {
  std::string advertisingId;
  // A failed read is logged and leaves the id empty. The hook is called all the same, and the
  // steps that follow still run.
  try {
    advertisingId = DeviceServices::Instance().helper->AdvertisingId();
  } catch (const std::exception& error) {
    Log::Info("no advertising id: {}", error.what());
  }
  GameHooks::Instance().setAdvertisingId(advertisingId);
}

void PluginManager::InitSocialSdk() {
  if (Social().IsStarted()) {
    Social().ReportActivation();
  } else {
    Social().Start({this, &PluginManager::InitSocialSdkCallback}, {this, &PluginManager::OnHideGame});
  }
}

void PluginManager::InitSocialSdkCallback() {
  // The callback carries no result, so the state is asked again before anything is reported.
  if (Social().IsStarted()) {
    Social().ReportActivation();
    Social().LogActivationEvent();
  }
}

void PluginManager::OnHideGame(bool isGameShown) {
  if (isGameShown) {
    return;
  }
  if (Social().IsStarted()) {
    Social().ReportActivation();
  } else {
    Social().Start([] { Social().ReportActivation(); }, nullptr);
  }
}

void PluginManager::InitCrashReporting() {
  // The fatal setting waits for the answer, and is made only if crash reporting is available.
  DeviceServices::Instance().crash->Prepare([](bool isAvailable) {
    if (isAvailable) {
      DeviceServices::Instance().crash->TreatUncaughtAsFatal();
    }
  });
}

}  // namespace velmarsk
