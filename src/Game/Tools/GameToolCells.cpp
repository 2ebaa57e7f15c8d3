/*
 * Splits the text of table cells into lists of numbers or strings. Most converters cut the text
 * with Split and read each value through ParseInt, differing in how they treat empty parts.
 * ConvertStringTo2DArrayFast instead walks the characters once and keeps its own rules.
 */
#include "Game/Tools/GameToolCells.h"

#include <cctype>

#include "Engine/Base/Parse.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

std::vector<int> ParseRow(std::string_view row) {
  std::vector<int> values;
  std::ranges::transform(Split(row, '|'), std::back_inserter(values), GameTool::ParseInt);
  return values;
}

// An empty part ends the reading: "1|100,,2|50" gives just the row 1, 100. A comma at the end is
// therefore harmless, and an empty text gives no rows. A part of blanks is not empty and still
// reaches `readRow`.
template <class ReadRow>
auto RowsBeforeFirstEmpty(std::string_view text, ReadRow readRow) {
  const std::vector<std::string_view> parts = Split(text, ',');
  std::vector<decltype(readRow(text))> rows;
  std::transform(parts.begin(), std::ranges::find(parts, ""), std::back_inserter(rows), readRow);
  return rows;
}

std::vector<std::string_view> NonBlankParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts = Split(text, separator);
  std::erase_if(parts, [](std::string_view part) { return Trim(part).empty(); });
  return parts;
}

// The cast matters because std::isdigit is undefined for negative values, which a plain char can
// hold in non-ASCII text.
bool IsDigit(char letter) {
  return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

}  // namespace

int GameTool::ParseInt(std::string_view text) {
  const std::string_view number = Trim(text);
  // The plus is dropped only when a digit follows. Otherwise "+-5" would lose its plus and pass
  // for -5.
  const bool hasPlus = number.size() > 1 && number[0] == '+' && IsDigit(number[1]);
  return Parse<int>(hasPlus ? number.substr(1) : number);
}

std::vector<int> GameTool::ConvertStringTo1DArray1(std::string_view text) {
  // Split turns an empty text into one empty part, which is not a number, so that case is answered
  // first.
  return text.empty() ? std::vector<int>() : ParseRow(text);
}

std::vector<std::string> GameTool::ConvertStringTo1DArray1WithString(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '|');
  return {parts.begin(), parts.end()};
}

GameTool::IntRows GameTool::ConvertStringTo2DArray1(std::string_view text) {
  return RowsBeforeFirstEmpty(text, ParseRow);
}

std::vector<std::vector<std::string>> GameTool::ConvertStringTo2DStringList(std::string_view text) {
  return RowsBeforeFirstEmpty(text, ConvertStringTo1DArray1WithString);
}

// "1|2,3|4;5|6" gives two groups, the first with rows 1, 2 and 3, 4, the second with row 5, 6. A
// group that is just "," is not blank itself, so it stays as a group without rows.
std::vector<GameTool::IntRows> GameTool::ConvertStringTo3DStringList(std::string_view text) {
  std::vector<IntRows> groups;
  for (const std::string_view group : NonBlankParts(text, ';')) {
    std::ranges::transform(NonBlankParts(group, ','), std::back_inserter(groups.emplace_back()), ParseRow);
  }
  return groups;
}

// `start` is where the current number begins. In "1|2,3" the bar at 1 stores 1 and moves `start`
// to 2, the comma at 3 stores 2 and closes the row, and the last character stores 3 and closes the
// second. "1,,2" gives an empty row in the middle.
GameTool::IntRows GameTool::ConvertStringTo2DArrayFast(std::string_view input) {
  IntRows rows;
  std::vector<int> row;
  size_t start = 0;
  for (size_t i = 0; i < input.size(); ++i) {
    const char letter = input[i];
    const bool isLast = i + 1 == input.size();
    if (letter == '|' || letter == ',' || isLast) {
      if (const size_t end = isLast ? i + 1 : i; end > start) {
        row.push_back(ParseInt(input.substr(start, end - start)));
      }
      if (letter == ',' || isLast) {
        rows.push_back(std::exchange(row, {}));
      }
    }
    // Any character that cannot belong to a number restarts it, so "12x34" reads as 34.
    if (!IsDigit(letter) && letter != '-' && letter != '+') {
      start = i + 1;
    }
  }
  return rows;
}

const std::string& GameTool::DataConfigText(int id) {
  return Tables().TbDataConfig[id].Value;
}

}  // namespace velmarsk
