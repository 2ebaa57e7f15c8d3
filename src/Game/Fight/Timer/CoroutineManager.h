#pragma once

#include <vector>

#include "Core/MonoSingleton.h"
#include "Engine/Base/Action.h"

namespace velmarsk {

/// Runs one-shot actions after a delay of game time, paused battle or not; the skeleton models end their hurt tint
/// with it. It lives in the battle scene and its queue ends with that scene.
class CoroutineManager : public MonoSingleton<CoroutineManager> {
 public:
  struct CoroutineTask {
    /// Scaled game time, in seconds.
    double TimeToExecute = 0;
    velmarsk::Action Action;
  };

  /// Runs `action` once, when `delay` seconds of scaled game time have passed.
  void AddTask(float delay, Action action);

 protected:
  void WhenStarted() override;

 private:
  Task<> RunTasks();
  /// Runs the tasks that are due, the newest first.
  void RunDue();

  std::vector<CoroutineTask> tasks;

  TEMPLATE_FIELDS(CoroutineManager, Component, )
};

}  // namespace velmarsk
