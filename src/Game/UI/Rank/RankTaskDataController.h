#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

struct ISocketPack;

/// The rank tasks: goals of a leaderboard that the whole server shares. Once some player has reached one, the server
/// names that player, and every player may claim the task's reward once. The login says which tasks the player has
/// claimed; a refresh asks which are reached, and by whom.
class RankTaskDataController : public Singleton<RankTaskDataController> {
 public:
  /// The places that the leaderboard asks for.
  static constexpr int kFirstPlace = 0;
  static constexpr int kLastPlace = 99;

  /// Takes the claimed tasks of a login's "userServerRanks", then refreshes. Data that is missing or does not read is
  /// logged and the claimed tasks stay as they were; an entry that does not read is logged and skipped.
  void OnInit(std::string_view loginData);
  /// Asks again which tasks are reached. IsRefreshing holds until the reply is handled, read or not.
  void RefreshData();
  void Callback(const ISocketPack& pack);

  /// Claims a reached task. Its reply shows the reward, runs `onClaimed`, counts the task as claimed and refreshes. A
  /// task claimed already, or whose claim waits for its reply, is not asked for; a refused claim changes nothing.
  void GetReward(int taskId, Action onClaimed = nullptr);
  /// Asks for a leaderboard's top places. `onBoard` gets the reply when it reads; one that does not is dropped.
  static void RequestRank(int rankType, ActionOf<const RankBoard&> onBoard);

  /// The rows of a board type's tasks: the reached ones to claim, then the open ones in table order, then the claimed.
  std::vector<RankTaskDataModel> GetRankTasks(int rankType) const;

  std::set<int> TaskHasGotId;
  /// Reached and not claimed, with who reached each.
  OrderedMap<int, TUserInfo> TaskCanGot;
  /// Reached and claimed, with who reached each.
  OrderedMap<int, TUserInfo> TaskHasGot;
  bool IsRefreshing = false;

 private:
  void OnReward(const ISocketPack& pack, int taskId, const Action& onClaimed);

  /// The tasks whose claim waits for its reply.
  std::set<int> _claiming;
};

}  // namespace velmarsk
