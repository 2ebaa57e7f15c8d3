#pragma once

#include <vector>

#include "Engine/UI/RecyclingList.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

/// The rank tasks of one board, with a row object only for those in view.
class RankTaskScrollView : public RecyclingList {
 public:
  /// Replaces the tasks shown.
  void SetItems(std::vector<RankTaskDataModel> items);
  /// The task's row shows it claimed from now on, wherever the list is scrolled.
  void MarkClaimed(int taskId);

  const std::vector<RankTaskDataModel>& Items() const { return _items; }

 protected:
  void FillCell(GameObject& cell, int index) override;

 private:
  std::vector<RankTaskDataModel> _items;

  TEMPLATE_FIELDS(RankTaskScrollView, RecyclingList, )
};

}  // namespace velmarsk
