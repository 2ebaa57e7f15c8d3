/*
 * Copies the hidden template row into the list, switches the copy on and fills it under its list's
 * key.
 */
#include "Game/UI/Task/TaskListDailyBase.h"

#include "Engine/Scene/Template.h"
#include "Game/UI/Task/TaskCellBase.h"

namespace velmarsk {

Ref<TaskCellBase> TaskListDailyBase::SetContent(const TaskCellData& data, int type) {
  const Ref<TaskCellBase> row = Instantiate(TaskCell, Content);
  row->SetActive(true);
  row->Init(data, type == kDaily ? "Daily" : "Weekly");
  return row;
}

}  // namespace velmarsk
