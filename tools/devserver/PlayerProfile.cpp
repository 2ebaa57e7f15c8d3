#include "devserver/PlayerProfile.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Base/Parse.h"
#include "Engine/Storage/Preferences.h"

namespace velmarsk::devserver {
namespace {

/// The account whose save the game copies to an account that it has never seen.
constexpr std::string_view kOfflineUid = "881909813";

std::string Key(std::string_view name, std::string_view gameUid) {
  return fmt::format("velmarsk_{}_{}", name, gameUid);
}

bool HasKeysOf(const Preferences& save, std::string_view gameUid) {
  const std::string suffix = fmt::format("_{}", gameUid);
  return std::ranges::any_of(
      save.AllKeys(), [&](const std::string& key) { return key.starts_with("velmarsk_") && key.ends_with(suffix); });
}

}  // namespace

PlayerProfile PlayerProfile::Read(const std::filesystem::path& folder, const std::string& account) {
  PlayerProfile profile;
  if (!std::filesystem::exists(folder / "prefs.sqlite")) {
    return profile;
  }
  const Preferences save(folder);
  // The game takes the offline player's save along to an account that has none yet, so that is where it starts.
  const std::string_view gameUid = HasKeysOf(save, account) ? std::string_view(account) : kOfflineUid;
  profile.level = save.GetInt(Key("LEVEL", gameUid)).value_or(profile.level);
  profile.exp = save.GetInt(Key("EXP", gameUid)).value_or(profile.exp);
  profile.chapter = save.GetInt(Key("USER_CHAPTER", gameUid)).value_or(profile.chapter);
  profile.energy = save.GetInt(Key("ENERGY", gameUid));
  // Large amounts are kept as their decimal text.
  const auto amount = [&](std::string_view name) -> int64_t {
    const std::optional<std::string> text = save.GetString(Key(name, gameUid));
    return text && !text->empty() ? Parse<int64_t>(*text) : 0;
  };
  profile.gold = amount("GOLD_NUM");
  profile.diamonds = amount("DIAMOND_NUM");
  if (const std::optional<std::string> items = save.GetString(Key("USER_ITEMS", gameUid))) {
    for (const Json& item : Json::parse(*items)) {
      profile.items[item.at("itemId").get<int>()] = item.at("amount").get<int>();
    }
  }
  return profile;
}

int PlayerProfile::ItemCount(int itemId) const {
  const auto found = items.find(itemId);
  return found == items.end() ? 0 : found->second;
}

}  // namespace velmarsk::devserver
