#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmarsk {

/// A part of the game's code as the boot sees it: a table of start hooks by name. Every package is linked in; nothing
/// that was downloaded is ever run.
struct CodePackage {
  static std::vector<CodePackage> WithLabel(std::string_view label);

  std::string_view label;
  /// A hook that has nothing to tell returns the empty text.
  std::map<std::string_view, std::function<std::string()>> hooks;
};

}  // namespace velmarsk
