#pragma once

#include "Game/UI/Rank/ItemRankTaskBase.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

class ItemPropBase;

/// Shows a rank task and claims it from its first reward cell while it is claimable.
class ItemRankTask : public LogicOf<ItemRankTaskBase> {
 public:
  void SetItem(const RankTaskDataModel& task);
  /// Sends the claim of the task shown.
  void GetReward();

  /// With the task's id once the server has paid it.
  ActionOf<int> OnClaimed;

  const RankTaskDataModel& Task() const { return _taskInfo; }
  Ref<ItemPropBase> Item() const { return _item; }

 private:
  void SetRewardItem();

  RankTaskDataModel _taskInfo;
  /// The first reward cell.
  Ref<ItemPropBase> _item;
};

}  // namespace velmarsk
