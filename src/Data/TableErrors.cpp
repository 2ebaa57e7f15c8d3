/*
 * Formats keys and throws the errors of the table templates. The texts name a table where the
 * caller knows it; Tables::Load puts the file's path in front of whatever is thrown while a table
 * is built.
 */
#include "Data/TableErrors.h"

#include "Engine/Base/Error.h"

namespace cfg::errors {

using velmarsk::Error;

std::string KeyText(int key) {
  return std::to_string(key);
}

std::string KeyText(std::string_view key) {
  return fmt::format("'{}'", key);
}

void ThrowMissingKey(std::string_view table, const std::string& key) {
  throw Error("{} has no row with the key {}", table, key);
}

void ThrowMissingIndex(std::string_view table, std::ptrdiff_t index, size_t rowCount) {
  throw Error("{} has no row at index {}: it holds {}", table, index, rowCount);
}

void ThrowMissingEntry(std::string_view table, const std::string& key, std::ptrdiff_t index, size_t count) {
  throw Error("a cell of {}[{}] has no entry at index {}: it holds {}", table, key, index, count);
}

void ThrowRepeatedKey(const std::string& key, size_t index, size_t earlierIndex) {
  // Positions count from 0 but the message counts rows from 1, as ReadRows does: positions 4 and 0
  // are reported as rows 5 and 1.
  throw Error("row {}: the key {} is already that of row {}", index + 1, key, earlierIndex + 1);
}

}  // namespace cfg::errors
