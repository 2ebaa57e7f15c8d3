#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Scene/FieldBinding.h"

namespace velmarsk {

// Box2D aborts on a NaN, and overflow soon makes one of a huge number. So every number that is on its way there passes
// one of these, which throw an Error for anything that is not finite and of a sane size.

void RequireSane(float value);
void RequireSane(Vec2 value);
void RequireNotNegative(float value);
void RequirePositive(float value);
void RequirePositive(Vec2 value);

/// How a check takes the value: a number or a small vector as it is, anything larger by reference.
template <class T>
using CheckArgument = std::conditional_t<sizeof(T) <= 2 * sizeof(void*), T, const T&>;

/// A field that takes only what `Check` lets pass. A template with a bad value fails to load; assigning one throws.
template <class T, void (*Check)(CheckArgument<T>)>
class Checked {
 public:
  /// The default goes unchecked. Where it would not pass, templates have to give the field.
  explicit Checked(T value = {}) : _value(std::move(value)) {}

  Checked& operator=(T value) {
    Check(value);
    _value = std::move(value);
    return *this;
  }
  const T& operator*() const { return _value; }

 private:
  T _value;
};

template <class T, void (*Check)(CheckArgument<T>)>
struct FieldBinding<Checked<T, Check>> {
  using Field = Checked<T, Check>;

  static void Read(Field& field, std::string_view text, const BindScope&) { field = Parse<T>(text); }
  static void Copy(const Field& from, Field& to, const Cloner&) { to = from; }
  static void Complete(Field& field, std::string_view /*name*/, const BindScope&) { Check(*field); }
};

}  // namespace velmarsk
