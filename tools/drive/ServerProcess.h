#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmarsk {

/// The development game server as a process of its own, started beside the scenario runner on free loopback ports and
/// pointed at the scenario's profile. Its controls are HTTP calls that return once the server has carried them out.
class ServerProcess {
 public:
  /// Starts `velmarsk-devserver` from the runner's own folder and waits until it listens. `options` go on its command
  /// line after the ones that this gives.
  ServerProcess(const std::filesystem::path& profile, const std::filesystem::path& content,
                const std::vector<std::string>& options);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  /// Stops it, politely if it still listens.
  ~ServerProcess();

  /// The server list's address, for `--server-list`.
  const std::string& ListUrl() const { return _listUrl; }
  /// The game hosts' addresses, for `--server`.
  const std::vector<std::string>& GameUrls() const { return _gameUrls; }

  /// Sends one control with its JSON body and gives the answer's JSON text. Throws when the server refuses it.
  std::string Control(const std::string& command, const std::string& body = "{}");

 private:
  int _pid = -1;
  int _port = 0;
  std::string _listUrl;
  std::vector<std::string> _gameUrls;
};

}  // namespace velmarsk
