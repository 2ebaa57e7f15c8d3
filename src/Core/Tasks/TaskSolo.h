#pragma once

#include <string>

#include "Engine/Base/Action.h"

namespace velmarsk {

/// One step of a chain. A derived step does its work in Begin, and ends, then or later, by passing `OnCompleted` or
/// `OnError` to CallListener.
class TaskSolo : public Tracked {
 public:
  explicit TaskSolo(std::string name) : TaskName(std::move(name)) {}

  virtual void Begin() { CallListener(OnBegin); }
  /// Makes the step fresh again.
  virtual void Reset();
  /// Unhooks all four listeners as well.
  virtual void Cancel();
  virtual bool Completed() const { return _alreadyCompleted; }
  /// From 0 to 1.
  virtual float Progress() const { return _alreadyCompleted ? 1 : 0; }

  /// Passing `OnCompleted` also marks the step completed, and works only once until the step is reset.
  void CallListener(const Action& listener);
  void ClearListeners();

  std::string TaskName;
  Action OnBegin;
  Action OnProgress;
  Action OnCompleted;
  Action OnError;

 protected:
  bool _alreadyCompleted = false;

 private:
  bool _callListenerCompleted = false;
};

/// A step that calls one function, and so is complete when Begin returns.
template <class T>
class TaskFunction : public TaskSolo {
 public:
  TaskFunction(std::string name, ActionOf<T> action, T parameter)
      : TaskSolo(std::move(name)), _action(std::move(action)), _parameter(std::move(parameter)) {}

  void Begin() override {
    TaskSolo::Begin();
    _alreadyCompleted = true;
    _action(_parameter);
    CallListener(OnCompleted);
  }

  float Progress() const override { return 1; }

 private:
  ActionOf<T> _action;
  T _parameter;
};

}  // namespace velmarsk
