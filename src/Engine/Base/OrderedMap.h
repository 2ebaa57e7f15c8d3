#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmarsk {

/// A map that is walked in the order in which its keys were first added. Adding or erasing moves the values.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
      (*this)[key] = value;
    }
  }

  /// Adds a default value for a new key.
  Value& operator[](const Key& key) {
    const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
    return isNew ? _entries.emplace_back(key, Value()).second : _entries[position->second].second;
  }

  /// Null for a missing key.
  const Value* Find(const Key& key) const {
    const auto position = _positions.find(key);
    return position == _positions.end() ? nullptr : &_entries[position->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool contains(const Key& key) const { return _positions.contains(key); }

  void erase(const Key& key) {
    if (const auto removed = _positions.extract(key)) {
      auto later = _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
      std::for_each(later, _entries.end(), [this](const Entry& entry) { --_positions[entry.first]; });
    }
  }

  void clear() { *this = OrderedMap(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // Change only the values through these.
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<Key, size_t> _positions;
};

}  // namespace velmarsk
