/*
 * Keeps a step's completion state and passes its events to the listeners, with completion let
 * through once until Reset.
 */
#include "Core/Tasks/TaskSolo.h"

#include <utility>

namespace velmarsk {

void TaskSolo::Reset() {
  _alreadyCompleted = false;
  _callListenerCompleted = false;
}

void TaskSolo::Cancel() {
  _alreadyCompleted = false;
  ClearListeners();
}

void TaskSolo::CallListener(const Action& listener) {
  if (!listener) {
    return;
  }
  if (listener == OnCompleted) {
    if (std::exchange(_callListenerCompleted, true)) {
      return;
    }
    // Set before the listener runs, because a chain's listener asks Completed to decide whether
    // all its steps are done.
    _alreadyCompleted = true;
  }
  listener();
}

void TaskSolo::ClearListeners() {
  OnBegin = nullptr;
  OnProgress = nullptr;
  OnCompleted = nullptr;
  OnError = nullptr;
}

}  // namespace velmarsk
