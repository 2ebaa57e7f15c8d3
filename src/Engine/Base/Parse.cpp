/*
 * Turns text from content files into numbers, vectors, edges and list items. Single numbers go
 * through one strict parser; the vector and edge overloads split the text into words, parse each
 * as a float and check how many there are before they build the value.
 */
#include "Engine/Base/Parse.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace velmarsk {
namespace {

// from_chars stops at the first character that does not fit, so the check of `end` is what refuses
// "12px"; `value` already holds 12 when that throws. isfinite refuses "inf" and "nan", which
// from_chars accepts for floats.
template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view kind) {
  const std::string_view digits = Trim(text);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    throw Error("'{}' is not {}", text, kind);
  }
}

std::vector<float> ParseNumbers(std::string_view text, std::initializer_list<size_t> allowedCounts) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) {
    numbers.push_back(Parse<float>(word));
  }
  if (std::ranges::count(allowedCounts, numbers.size()) == 0) {
    throw Error("'{}' should be {} numbers", text, fmt::join(allowedCounts, " or "));
  }
  return numbers;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") {
    throw Error("'{}' is neither true nor false", text);
  }
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  ParseNumber(text, value, "a whole number");
}

void ParseValue(std::string_view text, int64_t& value) {
  ParseNumber(text, value, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
  ParseNumber(text, value, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
  const std::vector<float> numbers = ParseNumbers(text, {1, 2});
  // With a single number, front and back are the same element: "3" gives (3, 3).
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const std::vector<float> numbers = ParseNumbers(text, {2, 3});
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void ParseValue(std::string_view text, Edges& value) {
  const std::vector<float> numbers = ParseNumbers(text, {1, 2, 4});
  // The index wraps round the numbers given: "4 8" makes left 4, top 8, right 4 and bottom 8.
  const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
  value = {side(0), side(1), side(2), side(3)};
}

std::vector<std::string_view> SplitList(std::string_view text) {
  // Split gives one empty part for an empty text, so a blank list is caught here. Empty items
  // between commas are kept.
  if (Trim(text).empty()) {
    return {};
  }
  std::vector<std::string_view> items = Split(text, ',');
  std::ranges::transform(items, items.begin(), Trim);
  return items;
}

}  // namespace velmarsk
