#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"

namespace velmarsk {

class Font;

/// A text broken into lines. All measures are in ems.
struct TextLayout {
  struct Letter {
    char32_t character;
    /// Set between <color=#hex> and </color>.
    std::optional<Color> color;
    /// From the start of its line.
    float x = 0;
  };

  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };

  /// Lines break at "\n" and, where they would pass `maxWidth`, after a blank, between Chinese characters or, failing
  /// that, inside a word. With `markup`, colour tags are obeyed; any other tag stays as text.
  static TextLayout Of(std::string_view text, const Font& font, float maxWidth, bool markup);

  /// The text without its colour tags.
  static std::string WithoutMarkup(std::string_view text);

  std::vector<Line> lines;
  /// Of the longest line.
  float width = 0;
};

}  // namespace velmarsk
