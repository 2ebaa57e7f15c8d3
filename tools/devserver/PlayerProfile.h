#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace velmarsk::devserver {

/// What the game's save says of one player, read afresh before each answer. The game never reports its local play, and
/// the server's replies set absolute values, so they start from these: going online costs the player nothing.
struct PlayerProfile {
  /// Reads the keys of `account` in the profile folder's preferences, or those of the offline player while the account
  /// has none, since the game copies that save to an account that it meets first; what is missing keeps the new
  /// player's value.
  static PlayerProfile Read(const std::filesystem::path& folder, const std::string& account);

  int level = 1;
  int exp = 0;
  int64_t gold = 0;
  int64_t diamonds = 0;
  int chapter = 1;
  /// None until the game has stored it: a new player's energy is full.
  std::optional<int> energy;
  /// Item id to count.
  std::map<int, int> items;

  int ItemCount(int itemId) const;
};

}  // namespace velmarsk::devserver
