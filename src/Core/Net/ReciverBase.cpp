/*
 * Owns one handler per packet id. A second handler for an id is refused with an error instead of
 * replacing the first, and Get lends a pointer that stays the map's own.
 */
#include "Core/Net/ReciverBase.h"

#include "Engine/Base/Error.h"

namespace velmarsk {

void ReciverBase::Add(ResponseId id, std::unique_ptr<ResponseBase> response) {
  if (!_map.try_emplace(id, std::move(response)).second) {
    throw Error("packet {} has a handler already", static_cast<int>(id));
  }
}

ResponseBase* ReciverBase::Get(ResponseId id) const {
  const auto found = _map.find(id);
  return found == _map.end() ? nullptr : found->second.get();
}

}  // namespace velmarsk
