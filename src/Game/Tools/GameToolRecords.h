#pragma once

#include "Core/Json/JsonTool.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

struct TATarget;
struct TReward;

/// Records that come from the server.
namespace GameTool {

template <class T>
inline constexpr bool kIsCopiedByName = kIsOneOf<T, std::string, int64_t, float, int, bool, Json>;
template <class T>
inline constexpr bool kIsCopiedByName<std::vector<T>> =
    !kIsA<T, std::vector> && (kIsCopiedByName<T> || std::is_same_v<T, TATarget>);
template <class T>
inline constexpr bool kIsCopiedByName<std::optional<std::vector<T>>> = kIsCopiedByName<std::vector<T>>;

/// Overwrites those fields of a record that `obj` has a member of exactly that name for. Only plain values, lists of
/// them and lists of TATarget are copied; other fields are left alone. Throws for a value that does not fit its field.
template <class Record>
void ConvertJObjectToClass(Record& classObj, const Json& obj) {
  ForEachField(classObj, [&]<class Field>(const char* name, Field& field) {
    if constexpr (kIsCopiedByName<Field>) {
      if (const auto member = obj.find(name); member != obj.end()) {
        field = JsonTool::ReadNamed<Field>(*member, name);
      }
    }
  });
}

/// Rows of id and amount: gold, diamonds, then the items. Other resources are left out.
IntRows ConvertRewadList(const TReward& reward);

}  // namespace GameTool
}  // namespace velmarsk
