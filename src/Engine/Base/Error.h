#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace velmarsk {

/// What our code throws for bad input. The message names the thing that is missing or malformed.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The name of `T` without our namespace, for messages and templates. `T` may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view kMarker = "T = ";
  constexpr std::string_view kNamespace = "velmarsk::";
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find(kMarker) + kMarker.size());
  name = name.substr(0, name.find_first_of(";]"));
  return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

/// The name of `T` without any namespace.
template <class T>
constexpr std::string_view BareTypeName() {
  return TypeName<T>().substr(TypeName<T>().rfind(':') + 1);
}

}  // namespace velmarsk
