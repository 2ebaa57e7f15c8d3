#pragma once

#include <string>
#include <vector>

#include "Engine/App/Application.h"

namespace CLI {
class App;
}

namespace velmarsk {

/// The content beside the program, and a profile in the user's data folder.
ApplicationOptions DefaultGameOptions();

/// Teaches a command line the game's options, which it stores in `options`.
void AddGameOptions(CLI::App& commandLine, ApplicationOptions& options);

/// Applies game options given as words. Throws for a bad one.
void ReadGameOptions(std::vector<std::string> words, ApplicationOptions& options);

}  // namespace velmarsk
