#pragma once

#include <concepts>
#include <functional>

#include "Engine/Base/Error.h"
#include "Engine/Base/Lifetime.h"

namespace velmarsk {

/// A checked handle to an object that someone else owns. It reads as empty once the object is destroyed, and using an
/// empty one throws. `T` may be forward-declared where a Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : _object(object), _lifetime(object) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other) {}
  /// A handle to an interface or a member of the object that `lifetime` belongs to.
  Ref(T* part, Lifetime lifetime) : _object(part), _lifetime(lifetime) {}

  /// The object, or null when it is gone.
  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return _lifetime.IsAlive(); }
  operator Lifetime() const { return _lifetime; }

  T& operator*() const {
    if (!_lifetime.IsAlive()) [[unlikely]] {
      throw Error("used {} {}", _lifetime.Id() == 0 ? "an empty handle to a" : "a destroyed", TypeName<T>());
    }
    return *_object;
  }
  T* operator->() const { return &**this; }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    U* object = dynamic_cast<U*>(Get());
    return object ? Ref<U>(object, _lifetime) : Ref<U>();
  }

  /// Handles compare by identity, which outlasts the object, so they make sound map keys.
  bool operator==(const Ref& other) const { return _lifetime == other._lifetime; }
  bool operator==(std::nullptr_t) const { return !_lifetime.IsAlive(); }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

/// A Ref field that a template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace velmarsk

template <class T>
struct std::hash<velmarsk::Ref<T>> {
  size_t operator()(const velmarsk::Ref<T>& ref) const { return static_cast<size_t>(velmarsk::Lifetime(ref).Id()); }
};
