#pragma once

#include <optional>
#include <string>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// A developer's choice of where to log in and as whom. An empty text is one that was not given.
struct LoginFlowOptionsData {
  std::string deviceId;
  /// The game server's address, for connecting directly.
  std::string ip;
  /// A server list's address, to ask in place of that.
  std::string list;
  std::optional<int> serverId;
  /// Replaces the platform's id in the login request of a debug build.
  std::string sid;
};

/// What has been chosen for the login of this run.
struct LoginFlowOptions : Singleton<LoginFlowOptions> {
  /// None until a developer confirms one.
  std::optional<LoginFlowOptionsData> loginFlowOptionsData;
  /// From that choice or from the server list.
  int LoginFlowServerId = 0;
};

}  // namespace velmarsk
