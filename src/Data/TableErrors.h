#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

/// The errors of the table templates, kept out of line so that a lookup compiles to little.
namespace cfg::errors {

std::string KeyText(int key);
std::string KeyText(std::string_view key);

template <class... Parts>
std::string KeyText(const std::tuple<Parts...>& key) {
  std::string text;
  std::apply([&](const Parts&... part) { ((text += (text.empty() ? "" : ", ") + KeyText(part)), ...); }, key);
  return text;
}

[[noreturn]] void ThrowMissingKey(std::string_view table, const std::string& key);
[[noreturn]] void ThrowMissingIndex(std::string_view table, std::ptrdiff_t index, size_t rowCount);
[[noreturn]] void ThrowMissingEntry(std::string_view table, const std::string& key, std::ptrdiff_t index, size_t count);
[[noreturn]] void ThrowRepeatedKey(const std::string& key, size_t index, size_t earlierIndex);

}  // namespace cfg::errors
