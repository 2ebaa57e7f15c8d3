#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Core/Json/Json.h"
#include "devserver/GameRules.h"

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

/// What one request grants. The reply shows it as a reward object; the bag's new counts go by push, as absolute values
/// counted from the game's save. Gold and diamonds the game credits from the reward object itself.
class Goods {
 public:
  static constexpr int kGold = 1;
  static constexpr int kDiamonds = 2;
  static constexpr int kExperience = 990001;

  explicit Goods(const PlayerProfile& profile) : _profile(profile) {}

  void Add(int id, int64_t amount);
  /// A reward row's "id|amount,..." list.
  void AddReward(const cfg::Tables& tables, int rewardId);
  bool IsEmpty() const;

  /// {"resource": {"1": gold, "2": diamonds}, "items": [{"itemId", "amount"}]}
  Json Reward() const;
  /// The item push that sets the new counts, when any item is granted.
  std::optional<Push> ItemPush() const;

 private:
  const PlayerProfile& _profile;
  std::map<int, int64_t> _resources;
  /// In the order granted.
  std::vector<std::pair<int, int>> _items;
};

/// The player's level and experience after gaining `gained`, by the level table.
Json LevelExpAfter(const cfg::Tables& tables, const PlayerProfile& profile, int gained);

/// The text of a constant row.
const std::string& Constant(const cfg::Tables& tables, int id);
int IntConstant(const cfg::Tables& tables, int id);

}  // namespace velmarsk::devserver
