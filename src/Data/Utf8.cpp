/*
 * Replaces what is malformed in a text and keeps all the rest byte for byte. RepairUtf8 steps
 * through the text with FirstSequence, which matches the lead byte against kForms and then checks
 * the bytes after it.
 */
#include "Data/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace cfg {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct ByteRange {
  uint8_t low;
  uint8_t high;

  bool Has(uint8_t byte) const { return low <= byte && byte <= high; }
};

struct SequenceForm {
  ByteRange first;
  ByteRange second;
  size_t length;
};

constexpr ByteRange kContinuation = {0x80, 0xBF};

/// The narrow second bytes rule out overlong forms, surrogates and values above U+10FFFF.
constexpr SequenceForm kForms[] = {
    {{0x00, 0x7F}, {}, 1},           {{0xC2, 0xDF}, kContinuation, 2},
    {{0xE0, 0xE0}, {0xA0, 0xBF}, 3}, {{0xE1, 0xEC}, kContinuation, 3},
    {{0xED, 0xED}, {0x80, 0x9F}, 3}, {{0xEE, 0xEF}, kContinuation, 3},
    {{0xF0, 0xF0}, {0x90, 0xBF}, 4}, {{0xF1, 0xF3}, kContinuation, 4},
    {{0xF4, 0xF4}, {0x80, 0x8F}, 4},
};

struct Sequence {
  size_t length;
  bool isWellFormed;
};

/// A malformed sequence ends before the byte that spoils it, so that a good character there is kept.
Sequence FirstSequence(std::string_view bytes) {
  const auto* form = std::ranges::find_if(kForms, [&](const SequenceForm& each) { return each.first.Has(bytes[0]); });
  // No form starts with 80 to C1 or F5 to FF; such a byte is replaced alone.
  if (form == std::end(kForms)) {
    return {1, false};
  }
  for (size_t i = 1; i < form->length; ++i) {
    // The test for the end must come first, as a text cut off within a character has no byte i.
    if (i == bytes.size() || !(i == 1 ? form->second : kContinuation).Has(bytes[i])) {
      return {i, false};
    }
  }
  return {form->length, true};
}

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
  std::string text;
  size_t checked = 0;
  while (checked < bytes.size()) {
    const Sequence sequence = FirstSequence(bytes.substr(checked));
    if (sequence.isWellFormed) {
      checked += sequence.length;
    } else {
      // The good run before the fault is copied in one piece, and `bytes` then starts after the
      // fault, so `checked` counts from 0 again.
      text.append(bytes.substr(0, checked)).append(kReplacement);
      bytes.remove_prefix(checked + sequence.length);
      checked = 0;
    }
  }
  // What remains is well-formed; for a text without faults this is the only copy.
  text.append(bytes);
  return text;
}

}  // namespace cfg
