#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmarsk::devserver {

class GameRules;

/// Where to listen. Port 0 takes a free one; every socket is on 127.0.0.1 only.
struct Ports {
  int list = 8800;
  std::vector<int> games = {8801, 8802};
};

/// The sockets: an HTTP port for the server list and for the scenario runner's controls, and one WebSocket port for
/// each game host. Everything runs on the calling thread, so the rules need no locks.
class Network {
 public:
  Network(GameRules& rules, const Ports& ports);
  ~Network();

  /// "list http://127.0.0.1:8800/serverlist/ games ws://127.0.0.1:8801 ws://127.0.0.1:8802", with the ports taken.
  std::string Banner() const;
  /// Serves until a control asks it to stop.
  void Run();

 private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace velmarsk::devserver
