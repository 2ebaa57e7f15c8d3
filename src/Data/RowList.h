#pragma once

#include <span>
#include <string_view>

#include "Data/TableErrors.h"

namespace cfg {

/// A view of a table's rows in file order. Asking for a row that is not there throws an Error naming the table.
template <class Row>
class RowList {
 public:
  RowList() = default;
  RowList(std::string_view table, std::span<const Row> rows) : _table(table), _rows(rows) {}

  const Row* begin() const { return _rows.data(); }
  const Row* end() const { return _rows.data() + _rows.size(); }
  size_t size() const { return _rows.size(); }
  bool empty() const { return _rows.empty(); }

  const Row& operator[](std::ptrdiff_t index) const {
    if (index < 0 || index >= std::ssize(_rows)) {
      errors::ThrowMissingIndex(_table, index, size());
    }
    return _rows[index];
  }
  const Row& front() const { return (*this)[0]; }
  const Row& back() const { return (*this)[std::ssize(_rows) - 1]; }

 private:
  std::string_view _table;
  std::span<const Row> _rows;
};

}  // namespace cfg

/// The rows outlive the view, so an algorithm may be handed `DataList()` directly.
template <class Row>
inline constexpr bool std::ranges::enable_borrowed_range<cfg::RowList<Row>> = true;
