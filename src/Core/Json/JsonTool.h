#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

/// Records to JSON text and back. A record is a struct with RECORD_FIELDS; its members may be numbers, flags, texts,
/// enumerations, Json, records, and vectors, OrderedMaps, optionals and shared or weak pointers of these.
///
/// Each record and map is written with a running "$id" as its first member, and one that is met again as a "$ref".
/// Bad input of any kind throws an Error.
namespace velmarsk::JsonTool {

/// Without indentation.
std::string ToText(const Json& json);

template <class T>
Json ToJson(const T& obj) {
  return JsonWriter().Write(obj);
}

template <class T>
std::string SerializeObject(const T& obj) {
  return ToText(ToJson(obj));
}

/// A blank text gives null.
Json DeserializeObject(std::string_view value);

template <class T>
T Read(const Json& json) {
  T value{};
  JsonReader().Read(json, value);
  return value;
}

/// A blank text and null give none.
template <class T>
std::optional<T> DeserializeObject(std::string_view value) {
  return Read<std::optional<T>>(DeserializeObject(value));
}

/// Null when `json` is not an object or has no such member.
const Json& Member(const Json& json, std::string_view name);

/// Reads a member that is there, and names it when it does not fit a `T`.
template <class T>
T ReadNamed(const Json& member, std::string_view name) {
  try {
    return Read<T>(member);
  } catch (const Error& error) {
    throw Error("{}: {}", name, error.what());
  }
}

/// None when the member is missing or null.
template <class T>
std::optional<T> ReadMember(const Json& json, std::string_view name) {
  return ReadNamed<std::optional<T>>(Member(json, name), name);
}

/// Throws, naming the member, when it is missing or null.
template <class T>
T RequiredMember(const Json& json, std::string_view name) {
  std::optional<T> value = ReadMember<T>(json, name);
  return value ? std::move(*value) : throw Error("there is no \"{}\"", name);
}

/// 0, or empty, when the member is missing or null.
template <class T>
T MemberOr(const Json& json, std::string_view name) {
  return ReadMember<T>(json, name).value_or(T());
}

}  // namespace velmarsk::JsonTool
