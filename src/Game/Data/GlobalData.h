#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Settings that hold for the whole run: versions, addresses and device ids.
class GlobalData : public Singleton<GlobalData> {
 public:
  /// One service on the two alternate hosts.
  using Urls = std::vector<std::string>;

  static constexpr std::string_view GameVersion = "1.0.52";

  static std::string ShowGameVersion() { return std::string(GameVersion); }

  /// The id that the server list gave, else the local one, which is the device's unless another has been chosen.
  std::string DeviceID();

  /// On the host that `UrlAccIdx` picks. Throws when there is no such host.
  const std::string& GetUrlServerList() const;
  void SetUrlServerList(Urls urls) { UrlServerList = std::move(urls); }
  void SetUrlServerListForRole(Urls urls) { UrlServerListForRole = std::move(urls); }
  void SetUrlGetRoleList(Urls urls) { UrlGetRoleList = std::move(urls); }
  void SetUrlChangeRole(Urls urls) { UrlChangeRole = std::move(urls); }

  std::string HotUpdateVersion;
  std::vector<std::string> UpdateVer;
  std::string Platform = "LOCAL";
  /// Has the server grant gift packs without payment. Heeded only in the editor of a debug build.
  bool PaySkip = false;

  bool JumpServer = false;
  std::optional<int> changeServerId = -1;
  std::optional<std::string> changeServerIp = "";
  std::string country;

  std::optional<std::string> DeviceIDByLocal;
  std::optional<std::string> DeviceIDByServer;

  /// The game server's WebSocket address and its alternate; empty until chosen.
  std::string GameIp;
  std::string GameIpAcc;
  /// Which of two alternates to use.
  int UrlAccIdx = 0;

  // Filled by the platform's Init.
  std::string UrlResource;
  Urls UrlAppConfig;
  Urls UrlServerList;
  Urls UrlServerListForRole;
  Urls UrlGetRoleList;
  Urls UrlChangeRole;
};

}  // namespace velmarsk
