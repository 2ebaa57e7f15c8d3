/*
 * Turns hex colour text into channel fractions, answering nullopt for malformed text instead of
 * throwing.
 */
#include "Engine/Base/Color.h"

#include <array>
#include <charconv>

namespace velmarsk {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) {
    return std::nullopt;
  }

  std::array<float, 4> channels = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so a pair like "1g" ends early
    // and is refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace velmarsk
