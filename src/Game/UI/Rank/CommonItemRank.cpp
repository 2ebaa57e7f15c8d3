/*
 * Keeps a copy of the row's entry, then has the view draw it.
 */
#include "Game/UI/Rank/CommonItemRank.h"

namespace velmarsk {

void CommonItemRank::SetItem(const RankUserInfoModel& info) {
  _info = info;
  _view->UpdateViews(info);
}

}  // namespace velmarsk
