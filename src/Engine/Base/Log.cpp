/*
 * Sends each message to a console logger on stderr and then to the listeners, whatever level the
 * console is set to.
 */
#include "Engine/Base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace velmarsk {
namespace {

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    // This sink takes no lock, so messages must come from one thread at a time.
    spdlog::logger logger("velmarsk", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%H:%M:%S %^%l%$: %v");
    return logger;
  }();
  return console;
}

spdlog::level::level_enum ConsoleLevel(Log::Level level) {
  // Indexed by the level's number, so the order must match Log::Level; at() throws for a number
  // past the last.
  constexpr std::array kLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels.at(static_cast<size_t>(level));
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
  Console().log(ConsoleLevel(level), "{}", message);

  // What a listener logs, or throws, goes to the console only; otherwise it would call itself without end.
  static bool notifying = false;
  if (!std::exchange(notifying, true)) {
    // The guard catches a listener's std::exception, so the flag is still cleared and later
    // messages reach the listeners.
    Listeners().CallGuarded("log listener", level, message);
    notifying = false;
  }
}

ActionOf<Log::Level, std::string_view>& Log::Listeners() {
  static ActionOf<Level, std::string_view> listeners;
  return listeners;
}

void Log::SetConsoleLevel(Level level) {
  Console().set_level(ConsoleLevel(level));
}

void ReportCaught(std::string_view where, const std::exception& error) {
  Log::Error("{}: {}", where, error.what());
}

}  // namespace velmarsk
