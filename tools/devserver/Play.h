#pragma once

#include <cstdint>
#include <vector>

#include "devserver/GameRules.h"

namespace velmarsk::devserver {

/// What the player's play is counted in, for the tasks (`Condition` of a recurring task), the achievements
/// (`TypeTask` of an achievement type) and the seven-day challenge's tasks ("kind"). The game never reports its
/// battles, so a new chapter won and the level are read from its save at each request, and a daily challenge won from
/// the claim of its box.
enum PlayKind : int {
  /// Days on which the game came online.
  kDaysLoggedIn = 1,
  kBattlesWon = 2,
  kChestsOpened = 3,
  kEquipmentLevels = 4,
  kEquipmentMerged = 5,
  kShopGoodsBought = 6,
  kPatrolsClaimed = 7,
  kAdsWatched = 8,
  /// The player's level: a goal of this kind is reached once the level is, not counted up.
  kLevelReached = 9,
  /// The chapters cleared, likewise.
  kChaptersCleared = 10,
  /// The pieces of equipment owned of a quality or better, which the goal names (`Para2` of a task or achievement,
  /// "target1" of a challenge task); reached, not counted.
  kEquipmentOwned = 11,
};

struct Played {
  int kind = 0;
  /// What a counted kind adds, or the value that a reached kind stands at.
  int64_t amount = 0;
};

bool IsReached(int kind);

/// The account's total of a kind since it was made (for a reached kind, its value).
int64_t PlayTotal(const Call& call, int kind);

/// The pieces of equipment that the account owns of that quality or better.
int64_t EquipmentOwned(Call& call, int quality);

/// Counts the play into the totals, the tasks, the achievements and the activities, adding the pushes of what moved.
void CountPlay(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes);

/// Counts what the save shows that has not been counted yet, and the first request of a new day; for the login and
/// the replies that carry the records themselves.
void CatchUp(Call& call, std::vector<Push>& pushes);

/// Counts the play of each accepted request, pushing what it moved after the reply.
void AddPlayRules(GameRules& rules);

}  // namespace velmarsk::devserver
