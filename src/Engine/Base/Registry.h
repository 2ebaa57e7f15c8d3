#pragma once

#include <memory>

#include "Engine/Base/Lifetime.h"

namespace velmarsk {

/// Holds the one instance of each service, made on first use. All state that outlasts a scene lives here and not in
/// statics, so that a new Application in the same process starts from nothing.
class Registry {
 public:
  template <class T>
  static T& Get() {
    if (!_instance<T>) [[unlikely]] {
      _instance<T> = std::make_unique<T>();
      Enlist([] { _instance<T>.reset(); });
    }
    return *_instance<T>;
  }

  /// The instance if something has asked for it already, else null.
  template <class T>
  static T* Find() {
    return _instance<T>.get();
  }

  /// Destroys every instance, the youngest first. An instance outlives whatever its constructor asked for.
  static void TearDown();

 private:
  static void Enlist(void (*destroy)());

  template <class T>
  static inline constinit std::unique_ptr<T> _instance;
};

/// Base of a manager that exists once and is reached through `T::Instance()`.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() { return Registry::Get<T>(); }
};

}  // namespace velmarsk
