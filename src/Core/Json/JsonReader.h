#pragma once

#include <any>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Error.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/TypeTraits.h"

namespace velmarsk {

/// One call of JsonTool::Read: it follows "$ref" to the objects met before.
///
/// It is as forgiving as a peer may expect: numbers and flags may come as text and text as numbers, member names may
/// differ in case, unknown members are ignored and missing ones keep their value. Null reads as an empty text, list,
/// map, record, optional or pointer, but not as a number.
class JsonReader {
 public:
  template <class T>
  void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
      value = ToBool(json);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(ToInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(ToReal(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ToInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if (json.is_null()) {
      value = T();
    } else {
      ReadPresent(json, value);
    }
  }

 private:
  template <class T>
  void ReadPresent(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      value = ToText(json);
    } else if constexpr (kIsA<T, std::optional>) {
      Read(json, value.emplace());
    } else if constexpr (kIsA<T, std::shared_ptr> || kIsA<T, std::weak_ptr>) {
      value = Shared<typename T::element_type>(Resolve(json));
    } else if constexpr (kIsA<T, std::vector>) {
      value.clear();
      for (const Json& item : json.is_array() ? json : throw Mismatch(json, "a list")) {
        typename T::value_type element{};
        ReadMember(std::to_string(value.size()), item, element);
        value.push_back(std::move(element));
      }
    } else if constexpr (kIsA<T, OrderedMap>) {
      value.clear();
      for (const auto& [name, item] : Resolve(json).items()) {
        if (name != "$id") {
          typename T::Entry::first_type key{};
          Read(name, key);
          ReadMember(name, item, value[key]);
        }
      }
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
      ReadRecord(Resolve(json), value);
    } else {
      static_assert(std::is_scalar_v<T> || std::is_same_v<T, Json>, "a record needs RECORD_FIELDS");
    }
  }

  /// In the order of the text, so that an "$id" is met before any "$ref" to it.
  template <class T>
  void ReadRecord(const Json& object, T& record) {
    for (auto item = object.begin(); item != object.end(); ++item) {
      ForEachField(record, [&](const char* name, auto& member) {
        if (item.key() == name || (EqualIgnoringCase(item.key(), name) && !object.contains(name))) {
          ReadMember(name, item.value(), member);
        }
      });
    }
  }

  template <class T>
  void ReadMember(std::string_view name, const Json& json, T& member) {
    Descend();
    try {
      Read(json, member);
    } catch (const Error& error) {
      throw Error("{}: {}", name, error.what());
    }
    --_depth;
  }

  template <class T>
  std::shared_ptr<T> Shared(const Json& object) {
    std::any& known = _shared[&object];
    if (!known.has_value()) {
      const auto made = std::make_shared<T>();
      known = made;
      Read(object, *made);
    }
    const auto* shared = std::any_cast<std::shared_ptr<T>>(&known);
    return shared ? *shared : throw Error("the \"$ref\" is not to a {}", TypeName<T>());
  }

  /// The object that `json` is or refers to.
  const Json& Resolve(const Json& json);
  void Descend();

  static bool ToBool(const Json& json);
  static int64_t ToInteger(const Json& json, int64_t min, int64_t max);
  static double ToReal(const Json& json, double max);
  static std::string ToText(const Json& json);
  static bool EqualIgnoringCase(std::string_view first, std::string_view second);
  static Error Mismatch(const Json& json, std::string_view wanted);

  std::map<std::string, const Json*> _byId;
  std::map<const Json*, std::any> _shared;
  int _depth = 0;
  int _valuesRead = 0;
};

}  // namespace velmarsk
