#pragma once

#include "Core/Tasks/TaskList.h"
#include "Game/Login/LoginBase.h"

namespace velmarsk {

class Loading;

/// Starts the managers that last the whole run and loads the first templates, then raises RESOURCE_LOAD_COMPLETE for
/// LoginFlow. A missing template or a bad table is logged and ends the start there.
class Login : public LogicOf<LoginBase> {
 public:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void DoInitialize();
  static void InitGame();

  // The steps of the start; the number that a function step passes means nothing here.
  void LoadLoading(int);
  static void LoadRes(int);
  static void OnStartTaskComplete();

  void OnProgress(float percent);

  Ref<Loading> _loadingUI;
  TaskList _startTaskList{"startTaskList"};
};

}  // namespace velmarsk
