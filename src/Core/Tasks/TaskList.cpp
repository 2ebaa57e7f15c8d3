/*
 * Drives a chain of steps by hooking itself into their listeners. In sequence, each finished step
 * leads through OnStepFinished to BeginNextStep, which starts the next one or completes the chain.
 * In asyncMode Begin starts them all, and each finish only checks whether all are done. Since a
 * listener may destroy the chain, a Lifetime is tested before members are used again.
 */
#include "Core/Tasks/TaskList.h"

#include "Engine/Base/Error.h"

namespace velmarsk {

void TaskList::Add(std::shared_ptr<TaskSolo> task) {
  if (task) {
    _tasks.push_back(std::move(task));
  }
}

void TaskList::remove(const std::shared_ptr<TaskSolo>& task) {
  if (const auto found = std::ranges::find(_tasks, task); found != _tasks.end()) {
    task->ClearListeners();
    _tasks.erase(found);
  }
}

void TaskList::clear() {
  std::ranges::for_each(std::exchange(_tasks, {}), &TaskSolo::ClearListeners);
}

void TaskList::Begin() {
  const Lifetime self = this;
  if (!asyncMode) {
    BeginNextStep();
    if (self.IsAlive()) {
      TaskSolo::Begin();
    }
    return;
  }
  // Goes by index and tests the lifetime first, because a step may finish inside BeginStep and its
  // listeners may change or destroy the list.
  for (size_t i = 0; self.IsAlive() && i < _tasks.size(); ++i) {
    BeginStep(_tasks[i]);
  }
}

void TaskList::Reset() {
  TaskSolo::Reset();
  for (const std::shared_ptr<TaskSolo>& step : _tasks) {
    // Cancel unhooks the step, but it is Reset that lets it report completion once more.
    step->Cancel();
    step->Reset();
  }
  _taskIndex = 0;
}

void TaskList::Cancel() {
  TaskSolo::Cancel();
  Reset();
}

float TaskList::Progress() const {
  constexpr float kAsGoodAsDone = 0.99f;  // The shares need not add up to exactly 1.
  float sum = 0;
  for (const std::shared_ptr<TaskSolo>& step : _tasks) {
    sum += 1.0f / static_cast<float>(_tasks.size()) * step->Progress();
  }
  return sum >= kAsGoodAsDone ? 1 : sum;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the step alive if a listener drops the chain.
void TaskList::BeginStep(std::shared_ptr<TaskSolo> step) {
  step->OnBegin = nullptr;
  step->OnCompleted = {this, &TaskList::OnStepFinished};
  step->OnProgress = {this, &TaskList::ReportProgress};
  step->Begin();
}

void TaskList::BeginNextStep() {
  if (std::ranges::all_of(_tasks, &TaskSolo::Completed)) {
    // CallListener sets this only if a listener is hooked, and a chain without one must read as
    // completed too.
    _alreadyCompleted = true;
    CallListener(OnCompleted);
    return;
  }
  if (asyncMode) {
    return;
  }
  if (_taskIndex >= _tasks.size()) {
    throw Error("the chain {} has no step {}", TaskName, _taskIndex);
  }
  // Built beforehand, as the step may end the chain's life before BeginStep returns.
  const Action reportProgress = {this, &TaskList::ReportProgress};
  BeginStep(_tasks[_taskIndex]);
  reportProgress();
}

void TaskList::OnStepFinished() {
  const Lifetime self = this;
  ReportProgress();
  if (self.IsAlive()) {
    ++_taskIndex;
    BeginNextStep();
  }
}

}  // namespace velmarsk
