#include "Entry/GameOptions.h"

#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Engine/Net/WebSocketAddress.h"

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

/// Read by the command line; taken by the game when it starts.
LoginOptions& PendingLoginOptions() {
  static LoginOptions options;
  return options;
}

/// The pack beside the program: `content` next to its `bin` folder in the build tree, or the data folder's copy when
/// the programs are installed. Missing both, the build tree's, so that the error names a place.
fs::path ContentBeside(const fs::path& programFolder) {
  const fs::path built = programFolder.parent_path() / "content";
  const fs::path installed = (programFolder / VELMARSK_INSTALLED_CONTENT).lexically_normal();
  return fs::is_directory(built) || !fs::is_directory(installed) ? built : installed;
}

std::string CheckServer(const std::string& url) {
  return WebSocketAddress::Read(url) ? "" : url + " is no ws:// or wss:// address";
}

std::string CheckServerList(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is no http:// or https:// address";
}

}  // namespace

ApplicationOptions DefaultGameOptions() {
  ApplicationOptions options;
  options.contentFolder = ContentBeside(fs::read_symlink("/proc/self/exe").parent_path());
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

  LoginOptions& login = PendingLoginOptions() = {};
  commandLine
      .add_option_function<std::vector<std::string>>(
          "--dev-login",
          [&login](const std::vector<std::string>& id) { login.devLogin = id.empty() ? "" : id.front(); },
          "Logs in to a development server: shows the choice, or takes the first host with this device id")
      ->expected(0, 1)
      ->type_name("DEVICE_ID");
  commandLine.add_option("--server", login.server, "The first development server")
      ->type_name("URL")
      ->check(CheckServer);
  commandLine.add_option("--server-list", login.serverList, "A server list, which names the game server")
      ->type_name("URL")
      ->check(CheckServerList);
}

void ReadGameOptions(std::vector<std::string> words, ApplicationOptions& options) {
  CLI::App commandLine;
  AddGameOptions(commandLine, options);
  std::ranges::reverse(words);  // CLI11 takes them from the back.
  commandLine.parse(words);
}

LoginOptions TakeLoginOptions() {
  return std::exchange(PendingLoginOptions(), {});
}

}  // namespace velmarsk
