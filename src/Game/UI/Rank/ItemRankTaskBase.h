#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
struct RankTaskDataModel;

/// One rank task: what it asks, who reached it first, and its reward, whose first cell claims it.
class ItemRankTaskBase : public ComponentBase {
 public:
  /// The task's words and its achiever, or that it still waits for one.
  void UpdateViews(const RankTaskDataModel& task);

  Ref<Text> taskInfoText;
  Ref<Text> playerNameText;
  Ref<GameObject> rewardContent;
  /// The achiever's head, which the template draws.
  Ref<GameObject> playerHeadContent;
  /// Tells that the reward cell may be tapped, while the task is claimable.
  Ref<GameObject> claimMark;

  TEMPLATE_FIELDS(ItemRankTaskBase, ComponentBase, taskInfoText, playerNameText, rewardContent, playerHeadContent,
                  claimMark)
};

}  // namespace velmarsk
