#pragma once

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskController.h"

namespace velmarsk {

class TaskCellBase;
class TextPlus;

/// The list of the daily or the weekly tasks, made afresh from the model each time that its page shows.
class TaskListDailyBase : public ComponentBase {
 public:
  enum ListType { kDaily = 1, kWeekly = 2 };

  void Init(int type) { InitAction(type); }
  /// Adds a row for the task, under the red-dot key of its list.
  Ref<TaskCellBase> SetContent(const TaskCellData& data, int type);
  void DestoryContentChildren() { DestoryContentChildrenAction(Content); }

  Ref<GameObject> Content;
  /// The row that is copied; it stays hidden.
  Ref<TaskCellBase> TaskCell;
  /// Shows when there are no tasks, as before the first login.
  Ref<TextPlus> TextEmpty;

  ActionOf<int> InitAction;
  ActionOf<Ref<GameObject>> DestoryContentChildrenAction;

  TEMPLATE_FIELDS(TaskListDailyBase, ComponentBase, Content, TaskCell, TextEmpty)
};

}  // namespace velmarsk
