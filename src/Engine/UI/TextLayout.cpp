/*
 * Turns text into lines of placed letters in two passes. ReadLetters first decodes everything into
 * one flat list, dropping colour tags and invisible characters and giving each letter its colour.
 * Of then calls PlaceLine on what is left of that list until nothing remains; each call sets the x
 * of its letters and says where the line ends, and Of copies them out and measures them.
 * WithoutMarkup shares TakeTag with the first pass, so both agree on what counts as a tag.
 */
#include "Engine/UI/TextLayout.h"

#include <span>

#include "Engine/Base/Strings.h"
#include "Engine/Render/Font.h"

namespace velmarsk {
namespace {

using Letter = TextLayout::Letter;

/// Takes a colour tag off the front of `text`, if there is one, and applies it to the stack of open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  // A closing tag counts only while a colour is open. A stray one fails both tests and stays as
  // visible text.
  if (text.starts_with(kClose) && !open.empty()) {
    text.remove_prefix(kClose.size());
    open.pop_back();
    return true;
  }
  const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) {
    return false;
  }
  // In "<color=#ff0000>" the '>' is at 14 and the prefix is 7 long, which leaves "#ff0000". The
  // text is cut only once the colour is read, so a tag with a bad colour stays whole.
  const std::optional<Color> color = Color::FromHex(text.substr(kOpen.size(), end - kOpen.size()));
  if (color) {
    text.remove_prefix(end + 1);
    open.push_back(*color);
  }
  return color.has_value();
}

/// Control characters and marks that only steer other programs. Fonts draw a box for them, or leave a gap.
bool IsInvisible(char32_t character) {
  // Tab (0x09) and line feed (0x0A) are left out on purpose: both are handled later. A carriage
  // return is dropped, so "\r\n" ends a line just once.
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x00, 0x08}, {0x0B, 0x1F}, {0x7F, 0x9F}, {0xAD, 0xAD}, {0x200B, 0x200F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};
  return std::ranges::any_of(kRanges,
                             [&](auto range) { return range.first <= character && character <= range.second; });
}

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
  std::vector<Letter> letters;
  std::vector<Color> open;
  while (!text.empty()) {
    if (markup && TakeTag(text, open)) {
      continue;
    }
    if (const char32_t character = TakeCodePoint(text); !IsInvisible(character)) {
      // The innermost open colour wins, and its closing tag brings back the one around it. A tab
      // becomes a blank, so a line can also break after it.
      letters.push_back(
          {character == '\t' ? U' ' : character, open.empty() ? std::nullopt : std::optional(open.back())});
    }
  }
  return letters;
}

// The blank is among the characters that may not come first, so "a b" breaks before the b and not
// before the blank. Closing punctuation starts a line only after a blank.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstIdeographic = 0x2E80;
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。、！？：；）」』】》";
  if (kNeverFirst.find(after) != std::u32string_view::npos) {
    return before == ' ';
  }
  return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// Places the letters of the next line and returns how many it takes, not counting a line break.
size_t PlaceLine(std::span<Letter> letters, const Font& font, float maxWidth) {
  size_t lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (character == '\n') {
      return i;
    }
    if (i > 0 && MayBreakBetween(letters[i - 1].character, character)) {
      lastBreak = i;
    }
    // With letters 0.5 wide and a limit of 2, "ab cde" overflows at d, so the line goes back to
    // the break at 3 and "cde" is placed afresh by the next call. The first letter is taken even
    // if it is too wide, or Of would never get on. A blank may pass the limit.
    if (i > 0 && character != ' ' && x + font.Advance(character, 0) > maxWidth) {
      return lastBreak > 0 ? lastBreak : i;
    }
    letters[i].x = x;
    x += font.Advance(character, i + 1 < letters.size() ? letters[i + 1].character : 0);
  }
  return letters.size();
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Font& font, float maxWidth, bool markup) {
  TextLayout layout;
  std::vector<Letter> letters = ReadLetters(text, markup);
  for (std::span<Letter> rest = letters; !rest.empty();) {
    const size_t count = PlaceLine(rest, font, maxWidth);
    Line& line = layout.lines.emplace_back(Line{{rest.begin(), rest.begin() + static_cast<ptrdiff_t>(count)}});
    const bool wrapped = count < rest.size() && rest[count].character != '\n';
    // After a line break the '\n' is skipped as well, so "a\n\nb" gives an empty line in the
    // middle, while "a\n" gives one line only.
    rest = rest.subspan(wrapped ? count : std::min(count + 1, rest.size()));

    // Blanks are trimmed only where the line was wrapped, and before the width is taken from the
    // last letter left.
    while (wrapped && !line.letters.empty() && line.letters.back().character == ' ') {
      line.letters.pop_back();
    }
    if (!line.letters.empty()) {
      line.width = line.letters.back().x + font.Advance(line.letters.back().character, 0);
    }
    layout.width = std::max(layout.width, line.width);
  }
  return layout;
}

std::string TextLayout::WithoutMarkup(std::string_view text) {
  std::string plain;
  std::vector<Color> open;
  while (!text.empty()) {
    if (!TakeTag(text, open)) {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

}  // namespace velmarsk
