#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Error.h"

namespace velmarsk {

struct SheetRow {
  /// The line of the file on which the row starts, from 1.
  int line = 1;
  /// Up to the last one that is not empty.
  std::vector<std::string> cells;

  /// Empty beyond the last cell.
  std::string_view Cell(size_t column) const { return column < cells.size() ? cells[column] : std::string_view(); }
};

/// A tab-separated UTF-8 file, as a spreadsheet or a text editor saves it. A byte-order mark, any kind of line end,
/// blank rows and empty cells at the end of a row make no difference. A cell that starts with a quote runs to the
/// closing one and may hold tabs, line breaks and doubled quotes. In any cell, \n is a line break and \\ a backslash.
class Sheet {
 public:
  /// `fileName` is for messages. Throws when the text is malformed.
  Sheet(std::string fileName, std::string_view text);

  const std::vector<SheetRow>& Rows() const { return _rows; }

  /// "<file>:<line>:<column>: <message>", where columns are cells. They count from 0 here and from 1 in the message.
  Error ErrorAt(const SheetRow& row, size_t column, std::string_view message) const;

 private:
  SheetRow TakeRow(std::string_view& text, int line) const;

  std::string _fileName;
  std::vector<SheetRow> _rows;
};

}  // namespace velmarsk
