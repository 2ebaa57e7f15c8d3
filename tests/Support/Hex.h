#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Strings.h"

namespace velmarsk {

/// The bytes that a text such as "81 2C" spells.
inline std::string FromHex(std::string_view text) {
  std::string bytes;
  for (const std::string_view word : SplitWords(text)) {
    bytes += static_cast<char>(std::stoi(std::string(word), nullptr, 16));
  }
  return bytes;
}

}  // namespace velmarsk
