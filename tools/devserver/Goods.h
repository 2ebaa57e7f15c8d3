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

/// What one request grants or takes. The reply shows the grant as a reward object; the bag's new counts go by push, as
/// absolute values counted from the game's save. Gold and diamonds the game credits from the reward object itself.
///
/// The game writes its save at the end of a frame, so a second request may come before the first one's push is in the
/// save. The account remembers each count it pushed and the saved count it started from: while the save still shows
/// that count, the pushed one is where the next push starts.
class Goods {
 public:
  static constexpr int kGold = 1;
  static constexpr int kDiamonds = 2;
  static constexpr int kExperience = 990001;

  explicit Goods(Call& call) : _call(call) {}

  /// The count that the bag holds now, as far as the server knows.
  int Held(int itemId) const;
  void Add(int id, int64_t amount);
  /// Takes items from the bag; they show in no reward.
  void Take(int itemId, int amount);
  /// A reward row's "id|amount,..." list.
  void AddReward(const cfg::Tables& tables, int rewardId);
  bool IsEmpty() const;

  /// {"resource": {"1": gold, "2": diamonds}, "items": [{"itemId", "amount"}]}
  Json Reward() const;
  /// The item push that sets the new counts, when any item changes, and remembers what it set.
  std::optional<Push> ItemPush();

 private:
  Call& _call;
  std::map<int, int64_t> _resources;
  /// In the order granted.
  std::vector<std::pair<int, int>> _items;
  /// In the order taken.
  std::vector<std::pair<int, int>> _taken;
};

/// The player's level and experience after gaining `gained`, by the level table.
Json LevelExpAfter(const cfg::Tables& tables, const PlayerProfile& profile, int gained);

/// The text of a constant row.
const std::string& Constant(const cfg::Tables& tables, int id);
int IntConstant(const cfg::Tables& tables, int id);

}  // namespace velmarsk::devserver
