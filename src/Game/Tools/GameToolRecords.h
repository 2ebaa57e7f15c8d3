#pragma once

#include "Core/Json/JsonTool.h"

namespace velmarsk {

struct TATarget;

/// Records that come from the server.
namespace GameTool {

template <class T>
inline constexpr bool kIsCopiedByName = kIsOneOf<T, std::string, int64_t, float, int, bool, Json>;
template <class T>
inline constexpr bool kIsCopiedByName<std::vector<T>> =
    !kIsA<T, std::vector> && (kIsCopiedByName<T> || std::is_same_v<T, TATarget>);

/// Overwrites those fields of a record that `obj` has a member of exactly that name for. Only plain values, lists of
/// them and lists of TATarget are copied; other fields are left alone. Throws for a value that does not fit its field.
template <class Record>
void ConvertJObjectToClass(Record& classObj, const Json& obj) {
  ForEachField(classObj, [&]<class Field>(const char* name, Field& field) {
    if constexpr (kIsCopiedByName<Field>) {
      if (const auto member = obj.find(name); member != obj.end()) {
        field = JsonTool::Read<Field>(*member);
      }
    }
  });
}

}  // namespace GameTool
}  // namespace velmarsk
