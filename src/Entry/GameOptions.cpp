#include "Entry/GameOptions.h"

#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return data;
  }
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

ApplicationOptions DefaultGameOptions() {
  ApplicationOptions options;
  options.contentFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  options.profileFolder = UserDataFolder() / "velmarsk";
#ifndef NDEBUG
  options.isDebugBuild = true;
#endif
  return options;
}

void AddGameOptions(CLI::App& commandLine, ApplicationOptions& options) {
  commandLine.add_option("--profile", options.profileFolder, "Where progress is saved")->type_name("DIR");
  commandLine.add_option("--content", options.contentFolder, "The built content pack")->type_name("DIR");
  commandLine.add_option("--seed", options.seed, "Makes every random draw repeatable")->type_name("N");
}

void ReadGameOptions(std::vector<std::string> words, ApplicationOptions& options) {
  CLI::App commandLine;
  AddGameOptions(commandLine, options);
  std::ranges::reverse(words);  // CLI11 takes them from the back.
  commandLine.parse(words);
}

}  // namespace velmarsk
