#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/TypeTraits.h"

namespace velmarsk {

/// One call of JsonTool::SerializeObject: it numbers the objects as it meets them.
class JsonWriter {
 public:
  template <class T>
  Json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      return Shortest(value);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
      return value;
    } else if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr>) {
      return value ? Write(*value) : Json();
    } else if constexpr (kIsA<T, std::weak_ptr>) {
      return Write(value.lock());
    } else if constexpr (kIsA<T, std::vector>) {
      Json array = Json::array();
      for (const auto& element : value) {
        array.push_back(Write<typename T::value_type>(element));
      }
      return array;
    } else {
      return WriteObject(value);
    }
  }

 private:
  /// The double that prints with the float's own digits: 0.1, not 0.10000000149011612.
  static double Shortest(float value);

  template <class T>
  Json WriteObject(const T& value) {
    // A record and its first member share an address, so the type is part of the identity.
    const auto [known, isNew] = _ids.try_emplace({&value, typeid(T)}, std::to_string(_ids.size() + 1));
    Json object = {{isNew ? "$id" : "$ref", known->second}};
    if (!isNew) {
      return object;
    }
    if constexpr (kIsA<T, OrderedMap>) {
      for (const auto& [key, element] : value) {
        const Json name = Write(key);
        object[name.is_string() ? name.get<std::string>() : name.dump()] = Write(element);
      }
    } else {
      ForEachField(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    }
    return object;
  }

  std::map<std::pair<const void*, std::type_index>, std::string> _ids;
};

}  // namespace velmarsk
