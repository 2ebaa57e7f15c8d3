/*
 * Forwards rewards and states to the day items, by an index from 0. An index outside the list, or
 * an item whose matching action is not set, is skipped.
 */
#include "Game/UI/Task/TaskSignBase.h"

#include "Game/UI/Task/ItemSignDayBase.h"

namespace velmarsk {

void TaskSignBase::UpdateItemSignDay(int index, int day, int rewardId) {
  if (index >= 0 && index < std::ssize(ItemSignDays) && ItemSignDays[index]->OnUpdateViewAction) {
    ItemSignDays[index]->OnUpdateView(day, rewardId);
  }
}

void TaskSignBase::UpdateItemState(int index, GameDefine::TaskState state) {
  if (index >= 0 && index < std::ssize(ItemSignDays) && ItemSignDays[index]->OnUpdateStateAction) {
    ItemSignDays[index]->OnUpdateState(state);
  }
}

}  // namespace velmarsk
