/*
 * Keeps the board's tasks as data and fills a row object from them whenever the list needs one. A
 * claim reported by a row goes back into that data through MarkClaimed, so it survives the row
 * being reused for another task.
 */
#include "Game/UI/Rank/RankTaskScrollView.h"

#include <algorithm>

#include "Game/Tools/UITools.h"
#include "Game/UI/Rank/ItemRankTask.h"

namespace velmarsk {

void RankTaskScrollView::SetItems(std::vector<RankTaskDataModel> items) {
  _items = std::move(items);
  SetCount(static_cast<int>(_items.size()));
}

void RankTaskScrollView::MarkClaimed(int taskId) {
  const auto task = std::ranges::find(_items, taskId, [](const RankTaskDataModel& item) { return item.TaskInfo.Id; });
  // An id that is not in the current list, as after SetItems replaced it, is ignored.
  if (task != _items.end()) {
    task->State = RankTaskDataModel::kClaimed;
    Refill();
  }
}

void RankTaskScrollView::FillCell(GameObject& cell, int index) {
  const Ref<ItemRankTask> row = UITools::GetComponentLogic<ItemRankTask>(Ref<GameObject>(cell));
  if (!row) {
    throw Error("{} is no rank task row", cell.Path());
  }
  row->OnClaimed = {this, &RankTaskScrollView::MarkClaimed};
  row->SetItem(_items.at(index));
}

}  // namespace velmarsk
