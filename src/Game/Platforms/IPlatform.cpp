/*
 * Joins the hosts named in the settings with service names and stores the results in GlobalData,
 * with the settings read at the time of the call.
 */
#include "Game/Platforms/IPlatform.h"

#include <fmt/core.h>

#include "Core/Settings.h"
#include "Game/Data/GlobalData.h"

namespace velmarsk {
namespace {

// The main host's address comes first and the alternate's second. The slash is added here, so a
// host that ends in one would give two.
GlobalData::Urls OnBothHosts(std::string_view service) {
  return {fmt::format("{}/serverlist/{}", Settings::Get("serverListHost"), service),
          fmt::format("{}/serverlist/{}", Settings::Get("serverListAlternateHost"), service)};
}

}  // namespace

void IPlatform::FillEndpoints() {
  GlobalData& global = GlobalData::Instance();
  global.UrlResource = Settings::Get("resourceHost");
  global.UrlAppConfig = OnBothHosts("frontconfigget");
  global.UrlServerList = OnBothHosts("qmVorGlobalServerList");
  global.UrlServerListForRole = OnBothHosts("getServerListForRole");
  global.UrlGetRoleList = OnBothHosts("getRoleList");
  global.UrlChangeRole = OnBothHosts("changeRole");
}

}  // namespace velmarsk
