#pragma once

#include <fmt/format.h>

#include "Engine/Base/Log.h"

/// Writes any value that can be formatted to the log.
namespace velmarsk::LogTool {

void Log(const auto& message) {
  Log::Info("{}", message);
}

void LogWarning(const auto& message) {
  Log::Warning("{}", message);
}

void LogError(const auto& message) {
  Log::Error("{}", message);
}

}  // namespace velmarsk::LogTool
