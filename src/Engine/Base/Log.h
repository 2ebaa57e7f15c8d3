#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "Engine/Base/Action.h"

/// The log: standard error, plus whoever follows it. Main thread only.
/// An error means a fault in code or content; ordinary play never logs one.
namespace velmarsk::Log {

/// Debug lines are for a developer following one thing; standard error leaves them out unless asked.
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Hears every message. Listeners outlast the application, so that a tool can follow several runs.
ActionOf<Level, std::string_view>& Listeners();

/// Messages below `level` reach the listeners but not standard error.
void SetConsoleLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace velmarsk::Log
