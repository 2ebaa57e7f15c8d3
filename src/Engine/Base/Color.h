#pragma once

#include <optional>
#include <string_view>

namespace velmarsk {

/// Channels from 0 to 1; alpha is not premultiplied. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace velmarsk
