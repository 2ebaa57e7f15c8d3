#pragma once

#include "Game/UI/Task/TaskListDailyBase.h"

namespace velmarsk {

/// Fills the task list, the tasks ready to claim first, and leads Go to where a task is done.
class TaskListDaily : public LogicOf<TaskListDailyBase> {
 public:
  void OnBase() override;

  void Init(int type);
  /// Takes the player to where the task is done.
  void Go(int taskId);
};

}  // namespace velmarsk
