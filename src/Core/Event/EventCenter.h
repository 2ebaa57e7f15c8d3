#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Core/Event/EventId.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

struct IEventInfo {
  virtual ~IEventInfo() = default;
};

/// The handlers of one event, which take no value or one.
template <class... T>
struct EventInfo : IEventInfo {
  ActionOf<const T&...> Actions;
};

/// Lets features tell each other that something changed, without knowing each other.
///
///     EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, &ItemProp::OnItemChange});
///     EventCenter::Instance().Emit<int>(EventId::ITEM_CHANGE, itemId);
///
/// The first registration fixes the type of an event's value for good, and it is matched exactly; EventId.h says what
/// each event carries. Handlers run in order of registration. One that throws ends the raise, in the raiser's hands.
class EventCenter : public Singleton<EventCenter> {
 public:
  template <class T>
  using Handler = std::type_identity_t<ActionOf<const T&>>;

  // These throw when the event is of another kind.
  void On(std::string_view eventId, const Action& fun) { Ensure<>(eventId).Actions += fun; }
  template <class T>
  void On(std::string_view eventId, const Handler<T>& fun) {
    Ensure<T>(eventId).Actions += fun;
  }
  void Off(std::string_view eventId, const Action& fun) { Remove<>(eventId, fun); }
  template <class T>
  void Off(std::string_view eventId, const Handler<T>& fun) {
    Remove<T>(eventId, fun);
  }
  void Emit(std::string_view eventId);

  /// Also reaches handlers that take no value. Those that take another type are passed over in silence, which is why
  /// `T` has to be spelled out.
  template <class T>
  void Emit(std::string_view eventId, const std::type_identity_t<T>& info) {
    const IEventInfo* entry = Find(eventId);
    if (const auto* typed = dynamic_cast<const EventInfo<T>*>(entry)) {
      typed->Actions(info);
    } else if (const auto* untyped = dynamic_cast<const EventInfo<>*>(entry)) {
      untyped->Actions();
    }
  }

  void Clear(std::string_view eventId) { _eventDic.erase(std::string(eventId)); }
  void Clear() { _eventDic.clear(); }

 private:
  IEventInfo* Find(std::string_view eventId) const;

  template <class... T>
  EventInfo<T...>& Ensure(std::string_view eventId) {
    IEventInfo* entry = Find(eventId);
    if (!entry) {
      entry = _eventDic.emplace(eventId, std::make_unique<EventInfo<T...>>()).first->second.get();
    }
    auto* ofKind = dynamic_cast<EventInfo<T...>*>(entry);
    return ofKind ? *ofKind : throw Error("the event {} is not an {}", eventId, TypeName<EventInfo<T...>>());
  }

  template <class... T>
  void Remove(std::string_view eventId, const ActionOf<const T&...>& fun) {
    if (Find(eventId)) {
      Ensure<T...>(eventId).Actions -= fun;
    }
  }

  std::map<std::string, std::unique_ptr<IEventInfo>, std::less<>> _eventDic;
};

}  // namespace velmarsk
