/*
 * Formats a float to its shortest round-trip digits, then parses those digits back as a double.
 */
#include "Core/Json/JsonWriter.h"

#include <charconv>

#include <fmt/format.h>

namespace velmarsk {

double JsonWriter::Shortest(float value) {
  const std::string digits = fmt::to_string(value);
  double widened = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return widened;
}

}  // namespace velmarsk
