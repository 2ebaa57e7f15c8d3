/*
 * Builds events and user properties and hands them to the analytics service. Caller's values pass
 * through Joined, which adds them to the fixed ones. The check for a started service comes first,
 * so a reserved name goes unnoticed until analytics runs.
 */
#include "Core/Plugins/TaTool.h"

#include "Core/Plugins/TAManager.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Services/DeviceServices.h"

namespace velmarsk {
namespace {

using Properties = AnalyticsService::Properties;

AnalyticsService& Analytics() {
  return *DeviceServices::Instance().analytics;
}

Properties Joined(Properties fixed, const EventProperties& dict) {
  for (const auto& [name, value] : dict) {
    // Tested before the write, because plain assignment would replace the fixed value without a
    // word.
    if (fixed.contains(name)) {
      throw Error("the analytics property '{}' is reserved", name);
    }
    fixed[name] = value;
  }
  return fixed;
}

}  // namespace

void TaTool::PostLogin(std::string_view uid) {
  if (TAManager::IsTAInited()) {
    Analytics().LogIn(uid);
  }
}

void TaTool::PostEvent(std::string_view eventName) {
  PostEventWithValue(eventName, {});
}

void TaTool::PostEventWithValue(std::string_view eventName, const EventProperties& dict) {
  if (!TAManager::IsTAInited()) {
    return;
  }
  // Read once for both time properties, so the text and the number name the same moment.
  const int64_t now = TimerManager::ServerTime();
  const Properties fixed = {
      {"event", std::string(eventName)}, {"activity_time", GameHooks::Instance().timeText(now)}, {"event_time", now}};
  Analytics().Report("client_event", Joined(fixed, dict));
}

void TaTool::PostUserData(const EventProperties& dict) {
  if (TAManager::IsTAInited()) {
    Analytics().SetUserProperties(Joined({{"#account_id", GameHooks::Instance().deviceId()}}, dict));
  }
}

}  // namespace velmarsk
