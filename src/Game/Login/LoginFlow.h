#pragma once

#include <memory>

#include "Core/Tasks/TaskList.h"
#include "Core/View/ComponentBase.h"

namespace velmarsk {

struct LoginFlowOptionsData;

/// Turns the started application into a running game: loads the player from the device and leaves the login scene.
/// It also opens the connection to the game server, but only for a developer's choice; a normal start never connects.
class LoginFlow : public ComponentBase {
 public:
  static void LoadDevLoginPanel();
  /// Begins the current chain, if there is one.
  void StartLoginTasks() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void StartLoginFlow();
  /// True once for each installation.
  static bool IsFirstLogin();
  void OnFirstLoginServerComplete(bool isRegister);

  void OnDevLoginOK(const LoginFlowOptionsData& choice);
  void InitTaskList();
  void CreateAutoLoginTasks();
  void CreateIPLoginTasks();
  static void OnStartLogin();

  std::unique_ptr<TaskList> _loginTasks;

  TEMPLATE_FIELDS(LoginFlow, ComponentBase, )
};

}  // namespace velmarsk
