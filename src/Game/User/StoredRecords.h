#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OrderedMap.h"

/// Records that a model keeps by id, and stores per user as one list.
namespace velmarsk::StoredRecords {

template <class Record>
using ById = OrderedMap<int, std::shared_ptr<Record>>;

/// An unreadable record, and one that repeats an earlier one's id, is logged and left out.
template <class Record>
ById<Record> Load(std::string_view key, std::type_identity_t<int Record::*> id) {
  ById<Record> records;
  for (Record& record : LocalStorage::GetList<Record>(key, kPerUser)) {
    if (std::shared_ptr<Record>& kept = records[record.*id]; kept) {
      Log::Warning("the stored list {} repeats id {}; the first one counts", key, record.*id);
    } else {
      kept = std::make_shared<Record>(std::move(record));
    }
  }
  return records;
}

template <class Value>
void Save(std::string_view key, const OrderedMap<int, Value>& records) {
  std::vector<Value> values;
  values.reserve(records.size());
  for (const auto& [id, value] : records) {
    values.push_back(value);
  }
  LocalStorage::SetStorage(key, values, kPerUser);
}

/// A new record has its defaults and the id.
template <class Record>
std::shared_ptr<Record> GetOrAdd(ById<Record>& records, std::type_identity_t<int Record::*> id, int value) {
  std::shared_ptr<Record>& record = records[value];
  if (!record) {
    record = std::make_shared<Record>();
    (*record).*id = value;
  }
  return record;
}

}  // namespace velmarsk::StoredRecords
