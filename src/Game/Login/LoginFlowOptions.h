#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// One game server that a developer can pick on the login options panel. Two options are the same one only if they are
/// the same object.
struct HostOption {
  /// The button's label.
  std::string Text;
  /// A server list's address, which is asked for the game server; empty when the option names the server itself.
  std::string ServerList;
  /// The game server's WebSocket address; empty when a server list names it.
  std::string Ip;
  int ServerId = 0;
};

/// A developer's choice of where to log in and as whom. An empty text is one that was not given.
struct LoginFlowOptionsData {
  std::string deviceId;
  /// The game server's address, for connecting directly.
  std::string ip;
  /// A server list's address, to ask in place of that.
  std::string list;
  std::optional<int> serverId;
  /// Never filled in.
  std::string serverinfotoken;
  /// Replaces the platform's id in the login request of a debug build.
  std::string sid;
};

/// What has been chosen for the login of this run, and what there is to choose from.
struct LoginFlowOptions : Singleton<LoginFlowOptions> {
  /// The development servers on this machine.
  static constexpr std::string_view kFirstHostIp = "ws://127.0.0.1:8801";
  static constexpr std::string_view kSecondHostIp = "ws://127.0.0.1:8802";

  LoginFlowOptions();

  const HostOption& host1() const { return Hosts.front(); }
  const HostOption& host2() const { return Hosts[1]; }

  /// host1 and host2, then a host for the full chain when the command line names a server list. Set up before the
  /// login scene and never changed after, so that the options keep their addresses.
  std::vector<HostOption> Hosts;
  /// From the command line. None: the game plays from the device and never connects. An empty text: the options panel
  /// comes up after the player's data is loaded. An id: host1 is confirmed at once with that device id.
  std::optional<std::string> DevLogin;

  /// None until a developer confirms one.
  std::optional<LoginFlowOptionsData> loginFlowOptionsData;
  /// From that choice or from the server list.
  int LoginFlowServerId = 0;
};

}  // namespace velmarsk
