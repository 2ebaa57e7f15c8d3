/*
 * Holds the state of the rank tasks and reads leaderboard replies. OnInit takes the claimed ids
 * from the login data, and RefreshData asks for the tasks that players have reached. Callback
 * sorts those into TaskCanGot and TaskHasGot by looking each id up in TaskHasGotId, and
 * GetRankTasks joins both maps with the table to make the rows. A claim adds its id to
 * TaskHasGotId and refreshes again. Leaderboards pass straight through RequestRank to the caller
 * and are not kept.
 */
#include "Game/UI/Rank/RankTaskDataController.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/ServerRecords.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

using JsonTool::MemberOr;

/// The board whose reached tasks a refresh asks for; the reply holds those of every board.
constexpr int kRefreshedBoard = 1;

/// A refusal may still carry a body, so only the status counts.
bool IsAccepted(const ISocketPack& pack) {
  // A reply without a status counts as accepted. When this returns false, s therefore holds a
  // value, which OnReward relies on to log it.
  return pack.s.value_or(0) == 0;
}

TUserInfo ReadPlayer(const Json& player) {
  return {.name = MemberOr<std::string>(player, "name"),
          .headUrl = MemberOr<std::string>(player, "headUrl"),
          .headFrame = MemberOr<int>(player, "headFrame"),
          .headId = MemberOr<int>(player, "headId")};
}

}  // namespace

RankBoard RankBoard::Read(const Json& data, const TUserInfo& me) {
  if (!data.is_object()) {
    throw Error("the leaderboard's reply is no object");
  }
  // The player's own place comes from the reply's "rank" field and not from a search of the list,
  // so it is there even for a player outside the top places.
  RankBoard board{.myInfo = {.RankIndex = MemberOr<int>(data, "rank"),
                             .UserInfo = me,
                             .Score = MemberOr<std::string>(data, "score")}};
  const Json& players = JsonTool::Member(data, "rankArray");
  if (players.is_null()) {
    return board;
  }
  int place = 0;
  GameTool::ForEachRecord("rankArray", players, [&](const Json& player) {
    // Counted before the entry is read: if the second of three entries fails to read, the others
    // keep places 1 and 3.
    ++place;
    board.topPlayerInfos.push_back({.RankIndex = place,
                                    .UserInfo = ReadPlayer(JsonTool::Member(player, "playerInfo")),
                                    .Score = MemberOr<std::string>(player, "score")});
  });
  return board;
}

void RankTaskDataController::OnInit(std::string_view loginData) {
  Guard("the rank tasks kept their claims, for this login's data", [&] {
    const Json data = JsonTool::DeserializeObject(loginData);
    const Json& ranks = JsonTool::Member(data, "userServerRanks");
    if (ranks.is_null()) {
      Log::Warning("the login brings no userServerRanks, so the claimed rank tasks stay as they were");
      return;
    }
    // Collected apart and moved into TaskHasGotId at the end, so data that fails halfway leaves
    // the earlier claims whole. Records with received lists 1, 2 and 5 give the one set 1, 2, 5.
    std::set<int> claimed;
    GameTool::ForEachRecord("userServerRanks", ranks, [&](const Json& rank) {
      const auto received = MemberOr<std::vector<int>>(rank, "received");
      claimed.insert(received.begin(), received.end());
    });
    TaskHasGotId = std::move(claimed);
  });
  // Outside the guard, so the reached tasks are asked for even when the login data does not read.
  RefreshData();
}

void RankTaskDataController::RefreshData() {
  TaskCanGot.clear();
  TaskHasGot.clear();
  // Raised before the request goes out. Until Callback clears it both maps are empty, and
  // GetRankTasks would list every task as open.
  IsRefreshing = true;
  NetManager::Instance().Send(RequestId::PLAY_RANK_TASK, {{"type", kRefreshedBoard}},
                              {this, &RankTaskDataController::Callback});
}

void RankTaskDataController::Callback(const ISocketPack& pack) {
  // The windows wait on the flag, so it clears whatever the reply holds.
  IsRefreshing = false;
  const Json body = pack.Data();
  const Json& ranks = JsonTool::Member(body, "ranks");
  if (!ranks.is_array()) {
    Log::Warning("dropped the rank tasks' reply, which lists no ranks");
    return;
  }
  OrderedMap<int, TUserInfo> canGet;
  OrderedMap<int, TUserInfo> hasGot;
  GameTool::ForEachRecord("ranks", ranks, [&](const Json& rank) {
    const auto id = MemberOr<int>(rank, "specId");
    // GetRankTasks looks up the table row of each id in the maps, so an id without a row must not
    // get in.
    if (!Tables().TBPlayerRank.GetOrDefault(id)) {
      throw Error("TBPlayerRank has no task {}", id);
    }
    // The first record of a task stands, and an id is never in both maps, which would list it
    // twice. With 7 in TaskHasGotId, a reply with 7 and 9 puts 7 in hasGot and 9 in canGet.
    if (canGet.contains(id) || hasGot.contains(id)) {
      throw Error("task {} is there twice", id);
    }
    (TaskHasGotId.contains(id) ? hasGot : canGet)[id] = ReadPlayer(JsonTool::Member(rank, "playerInfo"));
  });
  // Replaced only after the whole list is read. A reply dropped above leaves both maps empty, as
  // RefreshData made them.
  TaskCanGot = std::move(canGet);
  TaskHasGot = std::move(hasGot);
}

void RankTaskDataController::GetReward(int taskId, Action onClaimed) {
  // A task pays once: a second tap while the first waits, or on one claimed already, asks for nothing.
  if (TaskHasGotId.contains(taskId) || !_claiming.insert(taskId).second) {
    return;
  }
  NetManager::Instance().Send(RequestId::PLAY_RANK_REWARD_GET, {{"specId", taskId}},
                              {this, [this, taskId, onClaimed = std::move(onClaimed)](const ISocketPack& pack) {
                                 OnReward(pack, taskId, onClaimed);
                               }});
}

void RankTaskDataController::OnReward(const ISocketPack& pack, int taskId, const Action& onClaimed) {
  // Comes before any check, so that a refused claim can be tapped again.
  _claiming.erase(taskId);
  if (!IsAccepted(pack)) {
    Log::Warning("the server refused rank task {} ({})", taskId, *pack.s);
    return;
  }
  const Json body = pack.Data();
  if (!body.is_object()) {
    return;
  }
  if (const Json& reward = JsonTool::Member(body, "reward"); !reward.is_null()) {
    try {
      CommonRewardPopBase::ShowView(reward);
    } catch (const std::exception& error) {
      Log::Warning("dropped a rank task's claim: {}", error.what());
      return;
    }
  }
  onClaimed();
  // Has to precede the refresh, whose reply is sorted by this set; otherwise the task would come
  // back as claimable.
  TaskHasGotId.insert(taskId);
  RefreshData();
}

void RankTaskDataController::RequestRank(int rankType, ActionOf<const RankBoard&> onBoard) {
  const RankRequestParam places{.start = kFirstPlace, .end = kLastPlace, .type = rankType};
  const auto onReply = [onBoard = std::move(onBoard)](const ISocketPack& pack) {
    // The board is read inside the try but delivered after it, so an error thrown by the caller's
    // action is not logged as a dropped leaderboard.
    std::optional<RankBoard> board;
    try {
      // Without a stored profile, the player's own row gets an empty one.
      board = RankBoard::Read(pack.Data(), UserManager::Instance().UserInfo.value_or(TUserInfo()));
    } catch (const std::exception& error) {
      // The screen goes on waiting, and its refresh button asks again.
      Log::Warning("dropped a leaderboard: {}", error.what());
      return;
    }
    onBoard(*board);
  };
  NetManager::Instance().Send(RequestId::PLAY_RANK, places.ToJson(), {kForever, onReply});
}

std::vector<RankTaskDataModel> RankTaskDataController::GetRankTasks(int rankType) const {
  std::vector<RankTaskDataModel> rows;
  const auto& table = Tables().TBPlayerRank;
  // Claimable rows come first, then open ones in table order, then claimed ones. If the table
  // holds 7, 8 and 9, with 7 claimed and 9 claimable, the rows run 9, 8, 7.
  for (const auto& [id, player] : TaskCanGot) {
    rows.push_back({.TaskInfo = table[id], .State = RankTaskDataModel::kClaimable, .UserInfo = player});
  }
  for (const cfg::PlayerRank& row : table.DataList()) {
    if (!TaskCanGot.contains(row.Id) && !TaskHasGot.contains(row.Id)) {
      rows.push_back({.TaskInfo = row, .State = RankTaskDataModel::kOpen});
    }
  }
  for (const auto& [id, player] : TaskHasGot) {
    rows.push_back({.TaskInfo = table[id], .State = RankTaskDataModel::kClaimed, .UserInfo = player});
  }
  // The maps hold tasks of every board, so the filter runs last over all three groups and keeps
  // their order.
  std::erase_if(rows, [rankType](const RankTaskDataModel& row) { return row.TaskInfo.RankType != rankType; });
  return rows;
}

}  // namespace velmarsk
