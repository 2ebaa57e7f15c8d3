/*
 * Cuts, compares and decodes text without copying characters: the string views returned point into
 * the caller's text, which must outlive them. Trimming and splitting work on bytes, while
 * TakeCodePoint decodes UTF-8 and FirstCharacters uses it to count.
 */
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace velmarsk {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

void SkipJoiners(std::string_view& name) {
  // When only joiners are left the search gives npos, and min turns that into removing the whole
  // text.
  name.remove_prefix(std::min(name.find_first_not_of("_-"), name.size()));
}

int Lower(char letter) {
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  return std::tolower(static_cast<unsigned char>(letter));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For an empty text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

bool IsSameName(std::string_view first, std::string_view second) {
  while (true) {
    SkipJoiners(first);
    SkipJoiners(second);
    if (first.empty() || second.empty() || Lower(first.front()) != Lower(second.front())) {
      return first.empty() && second.empty();
    }
    first.remove_prefix(1);
    second.remove_prefix(1);
  }
}

char32_t TakeCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits tell the length of the sequence: 0xC3 is 11000011, so two bytes. A single
  // one bit marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4) {
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte. For 0xC3 0xA9 that is 3; the loop shifts it by six
  // and adds 0x29, giving 0xE9.
  char32_t codePoint = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) {
      // The byte that does not fit is left in `text`, so the next call reads it as the start of a
      // character.
      return kReplacement;
    }
    codePoint = codePoint << 6 | (text.front() & 0x3Fu);
    text.remove_prefix(1);
  }
  return codePoint;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (int taken = 0; taken < count && !rest.empty(); ++taken) {
    TakeCodePoint(rest);
  }
  return text.substr(0, text.size() - rest.size());
}

}  // namespace velmarsk
