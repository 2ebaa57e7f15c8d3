/*
 * Builds the login's body afresh on each call from the platform, the developer's choice and
 * GlobalData, so an id changed since the last login goes out with the next one.
 */
#include "Game/Login/LoginRequest.h"

#include <ctime>

#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Game/Data/GlobalData.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {
namespace {

// Positive east of UTC: a device two hours ahead gives 7200.
int64_t SecondsAheadOfUtc() {
  const std::time_t now = Clock::UnixSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

}  // namespace

Json LoginRequest::Body() {
  const bool isDebug = Host::Instance().isDebugBuild;
  const IPlatform& platform = PlatformManager::PF();
  const LoginFlowOptions& options = LoginFlowOptions::Instance();
  GlobalData& global = GlobalData::Instance();

  Json body;
  if (isDebug) {
    const auto& choice = options.loginFlowOptionsData;
    // A typed sid wins only if a choice was confirmed and its text is not empty; a build that is
    // not a debug one leaves the member out.
    body["platform"] = choice && !choice->sid.empty() ? choice->sid : platform.PlatformSID();
  }
  body["serverId"] = options.LoginFlowServerId;
  body["deviceId"] = global.DeviceID();
  body["uuid"] = global.DeviceID();
  body["country"] = isDebug ? "CN" : global.country;
  body["lang"] = "en";
  body["nationalFlag"] = 0;
  body["id"] = "0";
  body["pf"] = "";
  body["platformVer"] = GlobalData::ShowGameVersion();
  body["containerType"] = isDebug ? "dev" : "android";
  body["appVersion"] = GlobalData::ShowGameVersion();
  // A platform without this id sends a JSON null, not an empty text.
  body["gaid"] = platform.Gaid ? Json(*platform.Gaid) : Json();
  body["timeOffSet"] = SecondsAheadOfUtc();
  return body;
}

}  // namespace velmarsk
