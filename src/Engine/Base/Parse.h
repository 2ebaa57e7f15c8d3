#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "Engine/Base/Error.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {

// How values are written in content files. Each overload throws an Error when the text is not such a value. Another
// type joins in by declaring its own ParseValue beside itself.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "x y z"; with "x y", z stays as it is.
void ParseValue(std::string_view text, Vec3& value);
/// "left top right bottom", "horizontal vertical", or one number for all four.
void ParseValue(std::string_view text, Edges& value);

/// An enumerator by its name. The enumeration must be described with BOOST_DESCRIBE_ENUM or its nested form.
template <class Enum>
std::optional<Enum> FindEnumerator(std::string_view name) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
    if (IsSameName(name, enumerator.name)) {
      found = enumerator.value;
    }
  });
  return found;
}

template <class Enum>
void ParseValue(std::string_view text, Enum& value) requires std::is_enum_v<Enum> {
  const std::optional<Enum> found = FindEnumerator<Enum>(text);
  value = found ? *found : throw Error("'{}' is not a {}", text, TypeName<Enum>());
}

/// The trimmed items of a comma-separated list; none for a blank text.
std::vector<std::string_view> SplitList(std::string_view text);

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : SplitList(text)) {
    ParseValue(item, values.emplace_back());
  }
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace velmarsk
