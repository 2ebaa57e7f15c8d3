#include "Core/Storage/LocalStorage.h"

#include "Core/GameHooks.h"
#include "Engine/Base/Log.h"

namespace velmarsk {

std::string LocalStorage::FullKey(std::string_view key, bool isUser) {
  return isUser ? fmt::format("velmarsk_{}_{}", key, GameHooks::Instance().userId()) : fmt::format("velmarsk_{}", key);
}

void LocalStorage::SetAside(const std::string& fullKey, const Error& error) {
  Log::Error("{}", error.what());
  Preferences& preferences = Preferences::Instance();
  if (std::optional<Preferences::Value> stored = preferences.Find(fullKey)) {
    preferences.Set(fullKey + ".unreadable", std::move(*stored));
  }
}

}  // namespace velmarsk
