/*
 * Runs the game server as a command-line program. The options settle the folders and ports, and
 * from these come the tables, the accounts, the rules that answer with both, and last the network
 * that serves the rules. Each stage needs the ones before it, and a failure in one that throws
 * ends the program with a message on stderr.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Data/Tables.h"
#include "Engine/Base/Files.h"
#include "Entry/GameOptions.h"
#include "devserver/Accounts.h"
#include "devserver/GameRules.h"
#include "devserver/LoginRules.h"
#include "devserver/Network.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  CLI::App commandLine("A game server for trying the game online, on this machine only.", "velmarsk-devserver");
  try {
    const velmarsk::ApplicationOptions game = velmarsk::DefaultGameOptions();
    fs::path profile = game.profileFolder;
    fs::path content = game.contentFolder;
    fs::path state;
    velmarsk::devserver::Ports ports;
    // Options write straight into these variables, so one that is not given leaves its default.
    commandLine.add_option("--profile", profile, "The game's profile, whose save the answers start from");
    commandLine.add_option("--content", content, "The built content pack, for its tables");
    commandLine.add_option("--state", state, "The accounts file (default: devserver/accounts.json in the profile)");
    commandLine.add_option("--list-port", ports.list, "The server list's and the controls' port; 0 for a free one");
    commandLine.add_option("--game-ports", ports.games, "One port for each game host; 0 for a free one")
        ->delimiter(',');
    commandLine.parse(argc, argv);
    // Worked out only after parsing, so that the default follows a given --profile: "--profile p"
    // leads to p/devserver/accounts.json.
    if (state.empty()) {
      state = profile / "devserver" / "accounts.json";
    }

    // A table file that does not exist is reported as nullopt, not thrown here.
    const cfg::Tables tables([&](const std::string& path) -> std::optional<std::string> {
      const fs::path file = content / path;
      return fs::exists(file) ? std::optional(velmarsk::ReadFile(file)) : std::nullopt;
    });
    velmarsk::devserver::Accounts accounts(state);
    velmarsk::devserver::GameRules rules(accounts, tables, profile);
    velmarsk::devserver::AddAllRules(rules);
    // What this server runs beside the game's tables: its activities and the mails it sends on events.
    rules.SetServerContent(velmarsk::devserver::ReadServerContent(content / "Server"));

    velmarsk::devserver::Network network(rules, ports);
    // Flushed before Run, so that a reader on a pipe gets it at once.
    std::cout << network.Banner() << std::endl;
    network.Run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // --help arrives as an exception; caught ahead of std::exception, its base, it prints the help
    // and exits with 0.
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmarsk-devserver: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
