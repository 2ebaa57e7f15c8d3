#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Core/Json/Json.h"
#include "devserver/GameRules.h"

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

/// What one request grants or takes. The reply shows the grant as a reward object; the bag's new counts go by push, as
/// absolute values counted from the game's save, and so do new pieces of equipment. Gold and diamonds the game credits
/// from the reward object itself, and it takes the gold and diamonds that a purchase costs itself, once the reply has
/// accepted it.
///
/// The game writes its save at the end of a frame, so a second request may come before the first one's answer is in
/// the save. The account remembers each count that an answer left and the saved count it started from: while the save
/// still shows that count, the answered one is where the next request starts.
class Goods {
 public:
  static constexpr int kGold = 1;
  static constexpr int kDiamonds = 2;
  static constexpr int kExperience = 990001;

  explicit Goods(Call& call) : _call(call) {}

  /// The count that the game holds now, as far as the server knows: of an item, or of gold or diamonds.
  int64_t Held(int id) const;
  /// Gold and diamonds show in the reward; an id that stands for equipment makes that many new pieces.
  void Add(int id, int64_t amount);
  /// Takes items from the bag; they show in no reward.
  void Take(int itemId, int amount);
  /// Gold or diamonds that the game takes itself once the reply accepts the purchase.
  void Spend(int resourceId, int64_t amount);
  /// A price: gold and diamonds as Spend, items as Take. False, taking nothing, when less is held.
  bool Pay(int id, int64_t amount);
  /// A reward row's "id|amount,..." list.
  void AddReward(int rewardId);
  bool IsEmpty() const;

  /// {"resource": {"1": gold, "2": diamonds}, "items": [{"itemId", "amount"}]}, with "userEquips", the new pieces, when
  /// there are any.
  Json Reward() const;
  /// The new pieces, as the game reads them.
  const std::vector<Json>& Pieces() const { return _pieces; }
  /// Adds the pushes that tell the game: the item push with the new counts, one equipment push for each new piece,
  /// and word of the first piece the player ever got. Remembers the counts that the game will hold.
  void Settle(std::vector<Push>& pushes);

 private:
  int64_t Saved(int id) const;
  void Expect(int id, int64_t count);

  Call& _call;
  std::map<int, int64_t> _resources;
  std::map<int, int64_t> _spent;
  /// In the order granted.
  std::vector<std::pair<int, int>> _items;
  /// In the order taken.
  std::vector<std::pair<int, int>> _taken;
  std::vector<Json> _pieces;
};

/// The player's level and experience after gaining `gained`, by the level table.
Json LevelExpAfter(const cfg::Tables& tables, const PlayerProfile& profile, int gained);

/// The text of a constant row.
const std::string& Constant(const cfg::Tables& tables, int id);
int IntConstant(const cfg::Tables& tables, int id);

}  // namespace velmarsk::devserver
