#pragma once

#include <string_view>

#include "Core/Json/Json.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Guard.h"

namespace velmarsk::GameTool {

/// Walks a list that the server sent, one record at a time. A record that `take` throws for is logged and skipped, so
/// that one bad record costs only itself; the records before it are kept. A value that is no list at all throws, for
/// then the whole part is unusable.
template <class Take>
void ForEachRecord(std::string_view list, const Json& records, Take&& take) {
  if (!records.is_array()) {
    throw Error("the server's {} is no list", list);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    Guard(fmt::format("skipped record {} of the server's {}", i, list), [&] { take(records[i]); });
  }
}

}  // namespace velmarsk::GameTool
