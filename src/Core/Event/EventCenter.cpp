/*
 * Raises events without a value; Emit looks the id up first, because Ensure would create a missing
 * entry.
 */
#include "Core/Event/EventCenter.h"

namespace velmarsk {

void EventCenter::Emit(std::string_view eventId) {
  if (Find(eventId)) {
    Ensure<>(eventId).Actions();
  }
}

IEventInfo* EventCenter::Find(std::string_view eventId) const {
  const auto entry = _eventDic.find(eventId);
  return entry == _eventDic.end() ? nullptr : entry->second.get();
}

}  // namespace velmarsk
