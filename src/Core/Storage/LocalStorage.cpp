#include "Core/Storage/LocalStorage.h"

#include <set>

#include "Core/GameHooks.h"
#include "Engine/Base/Log.h"

namespace velmarsk {
namespace {

/// The stored values whose trouble has been told in this run. Readers come back to a value again and again, and it
/// stays as it is until the game next writes it.
class ToldKeys : public Singleton<ToldKeys> {
 public:
  /// Whether this is the first time.
  bool Tell(const std::string& fullKey) { return _keys.insert(fullKey).second; }

 private:
  std::set<std::string, std::less<>> _keys;
};

std::vector<std::string> FullKeysOf(std::string_view userId) {
  const std::string prefix = LocalStorage::FullKey("", kPerDevice);
  const std::string suffix = fmt::format("_{}", userId);
  // This one only looks as if it belonged to a user "1001".
  const std::string lookalike = LocalStorage::FullKey(LocalStorageId::ENERGY_BUY_TIMES_1001, kPerDevice);

  std::vector<std::string> keys = Preferences::Instance().AllKeys();
  std::erase_if(keys, [&](const std::string& key) {
    return !key.starts_with(prefix) || !key.ends_with(suffix) || key == lookalike;
  });
  return keys;
}

}  // namespace

std::string LocalStorage::FullKey(std::string_view key, bool isUser) {
  return isUser ? fmt::format("velmarsk_{}_{}", key, GameHooks::Instance().userId()) : fmt::format("velmarsk_{}", key);
}

bool LocalStorage::HasUser(std::string_view userId) {
  return !FullKeysOf(userId).empty();
}

void LocalStorage::CopyUser(std::string_view fromUserId, std::string_view toUserId) {
  Preferences& preferences = Preferences::Instance();
  for (const std::string& key : FullKeysOf(fromUserId)) {
    const std::string stem = key.substr(0, key.size() - fromUserId.size());
    preferences.Set(stem + std::string(toUserId), *preferences.Find(key));
  }
}

void LocalStorage::TellOutOfRange(const std::string& fullKey, const std::string& reading) {
  if (ToldKeys::Instance().Tell(fullKey)) {
    Log::Warning("the stored value {} is out of range: {}", fullKey, reading);
  }
}

void LocalStorage::SetAside(const std::string& fullKey, const Error& error) {
  if (!ToldKeys::Instance().Tell(fullKey)) {
    return;
  }
  Log::Error("{}", error.what());
  Preferences& preferences = Preferences::Instance();
  if (std::optional<Preferences::Value> stored = preferences.Find(fullKey)) {
    preferences.Set(fullKey + ".unreadable", std::move(*stored));
  }
}

}  // namespace velmarsk
