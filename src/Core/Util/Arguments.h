#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Base/Error.h"

namespace velmarsk {

/// A list of values of any types, such as the parameters of a window: `{rewardId, "title_key", Action(...)}`.
/// Every kind of text is kept as a std::string. `nullptr` holds a place, at which Find finds nothing.
class Arguments {
 public:
  struct Value {
    template <class T>
    Value(T value) requires(!std::is_same_v<T, Value>) {
      if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
        held = std::string(value);
      } else {
        held = std::move(value);
      }
    }

    std::any held;
  };

  Arguments() = default;
  Arguments(std::initializer_list<Value> values) : _values(values) {}

  int Count() const { return static_cast<int>(_values.size()); }

  /// Null unless there is a value of exactly this type at the index.
  template <class T>
  const T* Find(int index) const {
    return index >= 0 && index < Count() ? std::any_cast<T>(&_values[index].held) : nullptr;
  }

  template <class T>
  const T& Get(int index) const {
    const T* value = Find<T>(index);
    return value ? *value : throw Error("argument {} of {} is not a {}", index, Count(), TypeName<T>());
  }

  /// None for a nullptr and past the end. A value of another type throws.
  template <class T>
  std::optional<T> GetOptional(int index) const {
    return index >= Count() || Find<std::nullptr_t>(index) ? std::nullopt : std::optional(Get<T>(index));
  }

 private:
  std::vector<Value> _values;
};

}  // namespace velmarsk
