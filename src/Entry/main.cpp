/*
 * Lays the command line over the default options, builds the game and runs it in a window;
 * whatever is thrown on the way becomes a message and an exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Engine/App/Window.h"
#include "Entry/GameApplication.h"
#include "Entry/GameOptions.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Velmarsk: hold off the horde, then hit the road.", "velmarsk");
  try {
    velmarsk::ApplicationOptions options = velmarsk::DefaultGameOptions();
    options.sound = true;
    velmarsk::AddGameOptions(commandLine, options);
    commandLine.parse(argc, argv);

    velmarsk::GameApplication game(options);
    velmarsk::RunInWindow(game, "Velmarsk");
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // Must stand before the std::exception handler, which would otherwise catch --help too and
    // report it as a failure.
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmarsk: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
