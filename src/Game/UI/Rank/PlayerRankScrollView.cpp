/*
 * Feeds a recycling list from its own copy of the places.
 */
#include "Game/UI/Rank/PlayerRankScrollView.h"

#include "Game/Tools/UITools.h"
#include "Game/UI/Rank/CommonItemRank.h"

namespace velmarsk {

void PlayerRankScrollView::SetItems(std::vector<RankUserInfoModel> items) {
  // Stored before the count changes, so that a cell filled from then on reads the new places.
  _items = std::move(items);
  SetCount(static_cast<int>(_items.size()));
}

void PlayerRankScrollView::FillCell(GameObject& cell, int index) {
  const Ref<CommonItemRank> row = UITools::GetComponentLogic<CommonItemRank>(Ref<GameObject>(cell));
  if (!row) {
    throw Error("{} is no leaderboard row", cell.Path());
  }
  // at() throws for an index outside the list.
  row->SetItem(_items.at(index));
}

}  // namespace velmarsk
