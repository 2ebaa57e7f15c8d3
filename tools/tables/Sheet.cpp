/*
 * Splits tab-separated text into rows of cells. The helpers each take a piece off the front of a
 * shared view, so the order of calls is the parsing position. The constructor first makes all line
 * ends plain, then calls TakeRow until nothing is left.
 */
#include "tables/Sheet.h"

#include <algorithm>

#include "Data/Utf8.h"

namespace velmarsk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view prefix) {
  const bool found = text.starts_with(prefix);
  text.remove_prefix(found ? prefix.size() : 0);
  return found;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

std::string WithPlainLineEnds(std::string_view text) {
  std::string plain(TakeUntil(text, "\r"));
  // The pair is tried first, or "\r\n" would count as two line breaks.
  while (Skip(text, "\r\n") || Skip(text, "\r")) {
    plain.append("\n").append(TakeUntil(text, "\r"));
  }
  return plain;
}

std::string Unescape(std::string_view cell) {
  std::string text(TakeUntil(cell, "\\"));
  while (Skip(cell, "\\")) {
    if (Skip(cell, "n")) {
      text += '\n';
    } else {
      // A doubled backslash becomes one. A backslash before any other character stays, so "a\tb"
      // keeps all four characters.
      Skip(cell, "\\");
      text += '\\';
    }
    text += TakeUntil(cell, "\\");
  }
  return text;
}

/// `text` starts after the opening quote.
std::string TakeQuotedCell(std::string_view& text) {
  std::string cell(TakeUntil(text, "\""));
  while (Skip(text, "\"\"")) {
    cell.append("\"").append(TakeUntil(text, "\""));
  }
  if (!Skip(text, "\"") || !TakeUntil(text, "\t\n").empty()) {
    throw Error("a cell that starts with a quote must end with one, and have those inside it doubled");
  }
  return cell;
}

std::string TakeCell(std::string_view& text) {
  const std::string cell = Skip(text, "\"") ? TakeQuotedCell(text) : std::string(TakeUntil(text, "\t\n"));
  if (cfg::RepairUtf8(cell) != cell) {
    throw Error("this is not UTF-8; save the file in that encoding");
  }
  // Escapes are resolved only after the cell's end is found, so a line break made from one cannot
  // split the row.
  return Unescape(cell);
}

}  // namespace

Sheet::Sheet(std::string fileName, std::string_view text) : _fileName(std::move(fileName)) {
  Skip(text, kByteOrderMark);
  const std::string plain = WithPlainLineEnds(text);
  int line = 1;
  for (std::string_view rest = plain; !rest.empty();) {
    const char* start = rest.data();
    if (SheetRow row = TakeRow(rest, line); !row.cells.empty()) {
      _rows.push_back(std::move(row));
    }
    // Counts the breaks inside quoted cells and after blank rows, so later rows keep their true
    // line numbers.
    line += static_cast<int>(std::count(start, rest.data(), '\n'));
  }
}

Error Sheet::ErrorAt(const SheetRow& row, size_t column, std::string_view message) const {
  return Error("{}:{}:{}: {}", _fileName, row.line, column + 1, message);
}

SheetRow Sheet::TakeRow(std::string_view& text, int line) const {
  SheetRow row{line};
  try {
    do {
      row.cells.push_back(TakeCell(text));
    } while (Skip(text, "\t"));
  } catch (const Error& error) {
    // The failing cell was not added, so the number of cells so far is its column.
    throw ErrorAt(row, row.cells.size(), error.what());
  }
  Skip(text, "\n");
  while (!row.cells.empty() && row.cells.back().empty()) {
    row.cells.pop_back();
  }
  return row;
}

}  // namespace velmarsk
