#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskState.h"

namespace velmarsk {

class ItemSignDayBase;

/// The sign-in page's board of the seven days of the cycle.
class TaskSignBase : public ComponentBase {
 public:
  void UpdateItemSignDay(int index, int day, int rewardId);
  void UpdateItemState(int index, GameDefine::TaskState state);

  /// In the order of the days.
  std::vector<Ref<ItemSignDayBase>> ItemSignDays;
  /// Holds the days, which hide until the server has sent the player's sign-ins.
  Ref<GameObject> Days;
  Ref<GameObject> TextEmpty;

  TEMPLATE_FIELDS(TaskSignBase, ComponentBase, ItemSignDays, Days, TextEmpty)
};

}  // namespace velmarsk
