#pragma once

#include "Game/UI/Task/TaskAchievementBase.h"

namespace velmarsk {

/// Lists the achievements, those ready to claim first, and lists them again at every pushed change.
class TaskAchievement : public LogicOf<TaskAchievementBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  void Init();

 private:
  bool _isStarted = false;
};

}  // namespace velmarsk
