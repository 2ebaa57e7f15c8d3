#pragma once

#include <vector>

#include "Engine/UI/RecyclingList.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

/// The leaderboard's places from the fourth on, with a row object only for those in view.
class PlayerRankScrollView : public RecyclingList {
 public:
  /// Replaces the places shown.
  void SetItems(std::vector<RankUserInfoModel> items);

  const std::vector<RankUserInfoModel>& Items() const { return _items; }

 protected:
  void FillCell(GameObject& cell, int index) override;

 private:
  std::vector<RankUserInfoModel> _items;

  TEMPLATE_FIELDS(PlayerRankScrollView, RecyclingList, )
};

}  // namespace velmarsk
