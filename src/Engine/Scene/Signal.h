#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

/// A method that templates can bind. Its one parameter, if it has any, is an int or a bool.
struct BindableMethod {
  std::string_view name;
  bool takesArgument;
  void (*call)(Tracked& target, int argument);
};

/// A call that a template has bound to a signal.
struct BoundCall {
  Ref<Tracked> target;
  BindableMethod method;
  /// Written in the template; otherwise the method gets the signal's own value.
  std::optional<int> argument;
};

/// An event of a component, such as a button's click. A template binds methods to it by name, and code adds listeners
/// with `+=`. Clones keep the bound methods but not the listeners.
template <class... Args>
class Signal {
 public:
  /// Whether the signal carries a value that a bound method can take.
  static constexpr bool kPassesValue = sizeof...(Args) == 1 && (std::is_integral_v<Args> && ...);

  void operator+=(const ActionOf<Args...>& listener) { _listeners += listener; }
  void operator-=(const ActionOf<Args...>& listener) { _listeners -= listener; }
  /// Leaves what the template bound.
  void RemoveAllListeners() { _listeners = nullptr; }

  /// Calls the bound methods, then the listeners. What one throws is logged, and the others still run.
  void Raise(Args... args) const {
    int value = 0;
    if constexpr (kPassesValue) {
      value = static_cast<int>((args, ...));
    }
    const ActionOf<Args...> listeners = _listeners;
    for (const BoundCall& call : std::vector(boundCalls)) {
      if (call.target) {
        Guard(call.method.name, [&] { call.method.call(*call.target, call.argument.value_or(value)); });
      }
    }
    listeners.CallGuarded("listener", args...);
  }

  std::vector<BoundCall> boundCalls;

 private:
  ActionOf<Args...> _listeners;
};

}  // namespace velmarsk
