/*
 * Sets up the game's options, plays one scenario file and turns the outcome into an exit code,
 * with any error message on stderr.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Engine/Base/Files.h"
#include "Entry/GameOptions.h"
#include "drive/Scenario.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Plays a scenario on the whole game, without a display unless asked for a window.",
                       "velmarsk-drive");
  try {
    // Outlives the Scenario below, whose game has its profile in this folder.
    const velmarsk::TemporaryFolder profile;
    velmarsk::ApplicationOptions options = velmarsk::DefaultGameOptions();
    // Set before the parsing, so that options bound by AddGameOptions can still replace these
    // values.
    options.profileFolder = profile.Path();
    options.seed = 1;
    bool realtime = false;
    bool window = false;
    std::filesystem::path file;
    velmarsk::AddGameOptions(commandLine, options);
    commandLine.add_flag("--realtime", realtime, "Use the real clock instead of a virtual one");
    commandLine.add_flag("--window", window, "Also show the game in a real window, and send every input through it");
    commandLine.add_option("FILE", file, "The scenario")->required()->type_name("");
    commandLine.parse(argc, argv);

    velmarsk::Scenario(options, realtime, window).Play(file);
    // CLI::Success, thrown for a request for help, is a std::exception too, so its handler has to
    // come first.
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmarsk-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
