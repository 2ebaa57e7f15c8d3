#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmarsk {

std::string_view Trim(std::string_view text);

/// Splits at every `separator` and keeps empty parts, so an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of characters between white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Whether two names are the same apart from case, "_" and "-": "top-left" names `TopLeft`, "fontSize" `_fontSize`.
bool IsSameName(std::string_view first, std::string_view second);

/// Takes the first character off a UTF-8 text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

/// At most the first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace velmarsk
