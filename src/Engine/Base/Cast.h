#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace velmarsk {

/// The same answer as dynamic_cast, remembered for each most-derived type. Within one complete type every base lies at
/// a fixed distance from the start of the object, so what one object of a type answers holds for all of them. The
/// library's cast walks the class tree and compares type names on the way, which the lookups that run for every
/// contact and every hit of a battle feel.
template <class To, class From>
To* RememberedCast(From* object) {
  static_assert(std::is_polymorphic_v<From> && std::is_class_v<To>);
  static_assert(!std::is_const_v<From> || std::is_const_v<To>, "a cast that would drop const");
  if (!object) {
    return nullptr;
  }
  // Keyed by the type and by where `object` lies within it, since a type may hold a base more than once.
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t from = 0;
    std::ptrdiff_t to = 0;
    bool found = false;
  };
  // Sets of a few slots, so that the handful of types that one loop meets do not push each other out. Per thread, so
  // that the pool's workers may look too. A type that finds its set full takes the place of the set's oldest.
  constexpr size_t kSets = 16;
  constexpr size_t kWays = 4;
  struct Set {
    std::array<Answer, kWays> ways{};
    size_t oldest = 0;
  };
  thread_local std::array<Set, kSets> sets{};

  const auto* start = static_cast<const char*>(dynamic_cast<const void*>(object));
  const auto* at = reinterpret_cast<const char*>(object);
  const std::type_info* type = &typeid(*object);
  const auto mixed = (reinterpret_cast<uintptr_t>(type) >> 3) ^ static_cast<uintptr_t>(at - start);
  Set& set = sets[(mixed * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(kSets))];
  const Answer* answer = nullptr;
  for (const Answer& way : set.ways) {
    if (way.type == type && way.from == at - start) {
      answer = &way;
      break;
    }
  }
  if (!answer) {
    To* cast = dynamic_cast<To*>(object);
    Answer& taken = set.ways[set.oldest];
    set.oldest = (set.oldest + 1) % kWays;
    taken = {type, at - start, cast ? reinterpret_cast<const char*>(cast) - start : 0, cast != nullptr};
    answer = &taken;
  }
  if (!answer->found) {
    return nullptr;
  }
  // The cast's own result for the first object of this type, moved to this one.
  return const_cast<To*>(
      reinterpret_cast<const To*>(start + answer->to));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

}  // namespace velmarsk
