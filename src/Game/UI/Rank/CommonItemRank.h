#pragma once

#include "Game/UI/Rank/CommonItemRankBase.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

/// The logic of a leaderboard row: it keeps the entry that the row shows.
class CommonItemRank : public LogicOf<CommonItemRankBase> {
 public:
  void SetItem(const RankUserInfoModel& info);

  const RankUserInfoModel& Item() const { return _info; }

 private:
  RankUserInfoModel _info;
};

}  // namespace velmarsk
