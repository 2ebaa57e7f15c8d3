#pragma once

#include "Game/UI/Task/TaskCellBase.h"

namespace velmarsk {

/// Shows a task and follows its updates while it is on screen.
class TaskCell : public LogicOf<TaskCellBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Init(const TaskCellData& data);

 private:
  void ShowProgress();
  void ShowState();
  void OnTaskChange(const TaskCellData& data);

  /// A copy: a login replaces the model's lists.
  std::optional<TaskCellData> _taskCellData;
};

}  // namespace velmarsk
