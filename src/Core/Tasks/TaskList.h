#pragma once

#include <memory>
#include <vector>

#include "Core/Tasks/TaskSolo.h"

namespace velmarsk {

/// Runs steps one after another, or all at once in `asyncMode`. It takes over their listeners but for `OnError`, and
/// has no error path of its own: a step that fails leaves the chain waiting. Its listeners may destroy it.
class TaskList : public TaskSolo {
 public:
  using TaskSolo::TaskSolo;

  /// Null is ignored.
  void Add(std::shared_ptr<TaskSolo> task);
  // These two leave the index of the next step where it is.
  void remove(const std::shared_ptr<TaskSolo>& task);
  void clear();
  const std::vector<std::shared_ptr<TaskSolo>>& Tasks() const { return _tasks; }

  void Begin() override;
  /// Cancels and resets every step; the chain's own listeners stay.
  void Reset() override;
  void Cancel() override;
  float Progress() const override;

  bool asyncMode = false;

 private:
  void BeginStep(std::shared_ptr<TaskSolo> step);
  void BeginNextStep();
  void OnStepFinished();
  void ReportProgress() { CallListener(OnProgress); }

  std::vector<std::shared_ptr<TaskSolo>> _tasks;
  size_t _taskIndex = 0;
};

}  // namespace velmarsk
