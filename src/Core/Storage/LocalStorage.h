#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json/JsonTool.h"
#include "Core/Storage/LocalStorageId.h"
#include "Engine/Base/Parse.h"
#include "Engine/Storage/Preferences.h"

namespace velmarsk {

// What `isUser` takes.
inline constexpr bool kPerUser = true;
inline constexpr bool kPerDevice = false;

/// Everything that outlasts the process goes through here. The type of a value picks its stored form: int and bool an
/// integer, float a real, int64_t its decimal text, a text itself, and anything else JSON.
class LocalStorage {
 public:
  /// "velmarsk_<key>", and "_<user id>" after it for a per-user value.
  static std::string FullKey(std::string_view key, bool isUser);

  template <class T>
  static void SetStorage(std::string_view key, const T& value, bool isUser) {
    Preferences::Instance().Set(FullKey(key, isUser), Encode(value));
  }

  // The two getters give none for a missing key, and throw when what is stored cannot be read as a `T`.

  template <class T>
  static std::optional<T> GetStorage(std::string_view key, bool isUser) {
    static_assert(kIsNumber<T>, "texts and records are read with GetStorageByClass");
    return Read<T>(FullKey(key, isUser));
  }

  template <class T>
  static std::optional<T> GetStorageByClass(std::string_view key, bool isUser) {
    static_assert(!kIsNumber<T>, "numbers are read with GetStorage");
    return Read<T>(FullKey(key, isUser));
  }

  /// For readers that must not fail, as at start-up: an unreadable value is logged, once a run, and counts as missing.
  /// A copy of it stays under "<full key>.unreadable", because the next save will replace it.
  template <class T>
  static std::optional<T> TryGet(std::string_view key, bool isUser) {
    const std::string fullKey = FullKey(key, isUser);
    try {
      return Read<T>(fullKey);
    } catch (const Error& error) {
      SetAside(fullKey, error);
      return std::nullopt;
    }
  }

  template <class T>
  static T GetOr(std::string_view key, bool isUser, T fallback) {
    return TryGet<T>(key, isUser).value_or(std::move(fallback));
  }

  /// Like GetOr, for a number that the game can only use between two bounds. One outside them is logged, once a run.
  template <class T>
  static T GetClamped(std::string_view key, bool isUser, T fallback, T min, T max) {
    const T stored = GetOr(key, isUser, fallback);
    const T usable = std::max(min, std::min(stored, max));
    if (usable != stored) {
      TellOutOfRange(FullKey(key, isUser), fmt::format("{} is read as {}", stored, usable));
    }
    return usable;
  }

  /// Like TryGet, for a list of records: an unreadable one is left out, and costs the others nothing.
  template <class Record>
  static std::vector<Record> GetList(std::string_view key, bool isUser) {
    std::vector<Record> records;
    for (const Json& stored : GetOr<std::vector<Json>>(key, isUser, {})) {
      try {
        records.push_back(JsonTool::Read<Record>(stored));
      } catch (const Error& error) {
        const std::string fullKey = FullKey(key, isUser);
        SetAside(fullKey, Error("a record of the stored value {} is unreadable: {}", fullKey, error.what()));
      }
    }
    return records;
  }

  /// Whether any per-user value is stored for that user.
  static bool HasUser(std::string_view userId);
  /// Gives the second user a copy of every per-user value of the first.
  static void CopyUser(std::string_view fromUserId, std::string_view toUserId);

 private:
  template <class T>
  static constexpr bool kIsNumber = kIsOneOf<T, int, int64_t, float, bool>;

  template <class T>
  static Preferences::Value Encode(const T& value) {
    if constexpr (kIsOneOf<T, int, bool>) {
      return int{value};
    } else if constexpr (std::is_same_v<T, float>) {
      return value;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return JsonTool::SerializeObject(value);
    }
  }

  template <class T>
  static std::optional<T> Decode(const Preferences::Value& stored) {
    if constexpr (kIsOneOf<T, int, bool>) {
      return static_cast<T>(As<int>(stored));
    } else if constexpr (kIsOneOf<T, float, std::string>) {
      return As<T>(stored);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      const std::string& digits = As<std::string>(stored);
      return digits.empty() ? std::nullopt : std::optional(Parse<int64_t>(digits));
    } else {
      return JsonTool::DeserializeObject<T>(As<std::string>(stored));
    }
  }

  template <class T>
  static std::optional<T> Read(const std::string& fullKey) {
    const std::optional<Preferences::Value> stored = Preferences::Instance().Find(fullKey);
    try {
      return stored ? Decode<T>(*stored) : std::nullopt;
    } catch (const Error& error) {
      throw Error("the stored value {} is unreadable: {}", fullKey, error.what());
    }
  }

  template <class Kind>
  static const Kind& As(const Preferences::Value& stored) {
    static constexpr const char* kKinds[] = {"an integer", "a real", "a text"};
    const Kind* value = std::get_if<Kind>(&stored);
    return value ? *value
                 : throw Error("it holds {} where {} belongs", kKinds[stored.index()],
                               kKinds[Preferences::Value(Kind()).index()]);
  }

  static void SetAside(const std::string& fullKey, const Error& error);
  static void TellOutOfRange(const std::string& fullKey, const std::string& reading);
};

}  // namespace velmarsk
