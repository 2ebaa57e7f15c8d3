#pragma once

#include "Game/UI/Task/TaskSignBase.h"

namespace velmarsk {

/// Builds the sign-in board from the model, and again after every claim.
class TaskSign : public LogicOf<TaskSignBase> {
 public:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  void Init();

 private:
  bool _isStarted = false;
};

}  // namespace velmarsk
