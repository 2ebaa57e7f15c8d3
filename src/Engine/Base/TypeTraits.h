#pragma once

#include <type_traits>

namespace velmarsk {

template <class T, class... Candidates>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Candidates> || ...);

/// Whether `T` is made from the template `Kind`: `kIsA<T, std::vector>`.
template <class T, template <class...> class Kind>
inline constexpr bool kIsA = false;
template <template <class...> class Kind, class... Parameters>
inline constexpr bool kIsA<Kind<Parameters...>, Kind> = true;

}  // namespace velmarsk
