#pragma once

#include <cstddef>
#include <utility>

namespace cfg {

/// A view of a single-key table as a map, which unlike a hash map is walked in file order:
/// `for (const auto& [id, row] : table.DataMap())`.
template <class Table>
class RowMap {
 public:
  using Key = typename Table::Key;
  using Row = typename Table::Row;

  struct Iterator {
    const Row* row;

    std::pair<Key, const Row&> operator*() const { return {std::get<0>(Table::KeyOf(*row)), *row}; }
    Iterator& operator++() {
      ++row;
      return *this;
    }
    bool operator==(const Iterator&) const = default;
  };

  explicit RowMap(const Table& table) : _table(&table) {}

  Iterator begin() const { return {_table->DataList().begin()}; }
  Iterator end() const { return {_table->DataList().end()}; }
  size_t size() const { return _table->DataList().size(); }
  bool contains(Key key) const { return _table->GetOrDefault(key) != nullptr; }

 private:
  const Table* _table;
};

}  // namespace cfg
