#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/App/Application.h"

namespace CLI {
class App;
}

namespace velmarsk {

/// The options that only the game knows: a developer's way to the game server.
struct LoginOptions {
  /// None without --dev-login; an empty text for --dev-login alone.
  std::optional<std::string> devLogin;
  /// The first host's address in place of the default one.
  std::string server;
  /// A server list for an extra host.
  std::string serverList;
};

/// The content beside the program (in the build tree or where it is installed), and a profile in the user's data
/// folder.
ApplicationOptions DefaultGameOptions();

/// Teaches a command line the game's options, which it stores in `options` and, for the login options, where the next
/// GameApplication finds them. Each call starts them afresh.
void AddGameOptions(CLI::App& commandLine, ApplicationOptions& options);

/// Applies game options given as words. Throws for a bad one.
void ReadGameOptions(std::vector<std::string> words, ApplicationOptions& options);

/// Hands over the login options of the last command line read, and forgets them.
LoginOptions TakeLoginOptions();

}  // namespace velmarsk
