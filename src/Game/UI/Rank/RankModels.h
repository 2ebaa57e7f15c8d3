#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Data/Rows/Player.h"
#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

/// One place of a leaderboard.
struct RankUserInfoModel {
  /// From 1; negative when the player is not ranked.
  int RankIndex = 0;
  /// Its name, head and frame.
  TUserInfo UserInfo;
  std::string Score;
};

/// One row of the rank tasks.
struct RankTaskDataModel {
  static constexpr int kClaimable = 1;
  /// Nobody has reached it yet.
  static constexpr int kOpen = 2;
  static constexpr int kClaimed = 3;

  cfg::PlayerRank TaskInfo;
  int State = kOpen;
  /// The player who reached it first; none while it is open.
  std::optional<TUserInfo> UserInfo;
};

/// Which places of a leaderboard to ask for.
struct RankRequestParam {
  int start = 0;
  int end = 0;
  int type = 0;

  Json ToJson() const { return {{"start", start}, {"end", end}, {"type", type}}; }
};

/// A leaderboard as the server answers it: the player's own place and the top players in order.
struct RankBoard {
  RankUserInfoModel myInfo;
  std::vector<RankUserInfoModel> topPlayerInfos;

  /// Reads a reply's data, with `me` as the player's own profile. Throws for data that is no object; a player entry
  /// that does not read is logged and skipped, and the places of the others stay as the server counted them.
  static RankBoard Read(const Json& data, const TUserInfo& me);
};

}  // namespace velmarsk
