#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Data/RowList.h"
#include "Data/RowMap.h"
#include "Data/TableErrors.h"

namespace cfg {

/// How a key field is passed and indexed: a text as a view, so that neither costs a copy.
template <class Row, auto kField>
using KeyType = std::conditional_t<std::is_same_v<decltype(kField), int Row::*>, int, std::string_view>;

struct KeyHash {
  template <class... Parts>
  size_t operator()(const std::tuple<Parts...>& key) const {
    size_t hash = 0;
    std::apply([&](const Parts&... part) { ((hash = hash * 31 + std::hash<Parts>()(part)), ...); }, key);
    return hash;
  }
};

/// What both shapes of table share: rows that never change or move, and an index over their key fields.
template <class RowType, auto... kKeyFields>
class TableBase {
 public:
  using Row = RowType;
  using FullKey = std::tuple<KeyType<Row, kKeyFields>...>;

  /// Throws when two rows have the same key.
  TableBase(std::string_view name, std::vector<Row> rows) : _name(name), _dataList(std::move(rows)) {
    _index.reserve(_dataList.size());
    for (size_t i = 0; i < _dataList.size(); ++i) {
      const auto [entry, isNew] = _index.emplace(KeyOf(_dataList[i]), i);
      if (!isNew) {
        errors::ThrowRepeatedKey(errors::KeyText(entry->first), i, entry->second);
      }
    }
  }
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;

  static FullKey KeyOf(const Row& row) { return {row.*kKeyFields...}; }

  RowList<Row> DataList() const { return {_name, _dataList}; }

  /// `entries[index]`, where `entries` was split from a cell of `row`. When the cell is too short, the Error says
  /// which table and row to mend.
  template <class List>
  typename List::value_type EntryOf(const Row& row, const List& entries, std::ptrdiff_t index) const {
    if (index < 0 || index >= std::ssize(entries)) {
      errors::ThrowMissingEntry(_name, errors::KeyText(KeyOf(row)), index, entries.size());
    }
    return entries[index];
  }

 protected:
  const Row* FindRow(const FullKey& key) const {
    const auto entry = _index.find(key);
    return entry == _index.end() ? nullptr : &_dataList[entry->second];
  }

  const Row& RequireRow(const FullKey& key) const {
    const Row* row = FindRow(key);
    if (!row) {
      errors::ThrowMissingKey(_name, errors::KeyText(key));
    }
    return *row;
  }

 private:
  std::string_view _name;
  std::vector<Row> _dataList;
  /// Holds positions rather than rows, so that all tables share a few map types between them.
  std::unordered_map<FullKey, size_t, KeyHash> _index;
};

/// Rows found by one field, an int or an exact text.
template <class Row, auto kKeyField>
class Table : public TableBase<Row, kKeyField> {
 public:
  using Key = KeyType<Row, kKeyField>;
  using TableBase<Row, kKeyField>::TableBase;

  /// Throws an Error naming table and key when there is no such row.
  const Row& Get(Key key) const { return this->RequireRow({key}); }
  const Row& operator[](Key key) const { return Get(key); }
  /// Null when there is no such row.
  const Row* GetOrDefault(Key key) const { return this->FindRow({key}); }

  RowMap<Table> DataMap() const { return RowMap<Table>(*this); }
};

/// Rows found by two fields together.
template <class Row, auto kFirstField, auto kSecondField>
class PairTable : public TableBase<Row, kFirstField, kSecondField> {
 public:
  using FirstKey = KeyType<Row, kFirstField>;
  using SecondKey = KeyType<Row, kSecondField>;
  using TableBase<Row, kFirstField, kSecondField>::TableBase;

  /// Null when there is no such row.
  const Row* Get(FirstKey first, SecondKey second) const { return this->FindRow({first, second}); }
  /// Like Get, but a miss throws an Error naming table and key.
  const Row& Require(FirstKey first, SecondKey second) const { return this->RequireRow({first, second}); }
};

}  // namespace cfg
