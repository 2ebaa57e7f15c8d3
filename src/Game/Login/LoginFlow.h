#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Tasks/TaskList.h"
#include "Core/View/ComponentBase.h"

namespace velmarsk {

struct LoginFlowOptionsData;

/// Turns the started application into a running game: loads the player from the device and leaves the login scene.
/// It also opens the connection to the game server, but only for a developer's choice (--dev-login); a normal start
/// never connects. Whatever the server does, the player gets into the game: when the chain, the connection or the login
/// fails, or the server keeps silent, the game goes on from the device, and a later login fills in the models.
class LoginFlow : public ComponentBase {
 public:
  /// How long a developer's login may take before the game goes on from the device.
  static constexpr float kServerWaitSeconds = 10;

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
  /// Leaves the scene, once.
  void OnFirstLoginServerComplete(bool isRegister);
  void GoOnFromDevice(const std::string& why);

  void OnDevLoginOK(const LoginFlowOptionsData& choice);
  void InitTaskList();
  void CreateAutoLoginTasks();
  void CreateIPLoginTasks();
  void OnLoginTaskCompleted() {}
  void onLoginTaskError();
  void OnConnectFailed(const std::string& reason);
  void OnLoginRefused(int status);
  static void OnStartLogin();

  std::unique_ptr<TaskList> _loginTasks;
  /// The first-launch test, taken at the start so that it counts this launch whatever the server does.
  bool _isFirstLaunch = false;
  /// The local start is done and holds the way on for a developer's login.
  bool _isWaitingForServer = false;
  bool _hasLeft = false;
  std::optional<int> _serverWaitTimer;

  TEMPLATE_FIELDS(LoginFlow, ComponentBase, )
};

}  // namespace velmarsk
