#pragma once

#include "Core/Scene/ISceneState.h"

namespace velmarsk {

// A state's name is that of its scene file.

class LoginState : public ISceneState {
 public:
  explicit LoginState(SceneStateController& controller) : ISceneState(controller, "Login") {}
};

/// The lobby.
class HomeState : public ISceneState {
 public:
  explicit HomeState(SceneStateController& controller) : ISceneState(controller, "Home") {}
  void StateBegin() override;
};

/// A battle.
class FightState : public ISceneState {
 public:
  /// Taken once the scene has loaded, whatever started the battle and whether or not the player has that much.
  static constexpr int kEnergyCost = 5;

  explicit FightState(SceneStateController& controller) : ISceneState(controller, "Fight") {}
  void StateBegin() override;
  /// Ends the battle's systems, pools and timers.
  void StateEnd() override;
};

/// A car run.
class CarState : public ISceneState {
 public:
  explicit CarState(SceneStateController& controller) : ISceneState(controller, "Car") {}
  void StateBegin() override;
  /// A run left from its pause window, or without the focus, leaves no frozen world behind.
  void StateEnd() override;
};

}  // namespace velmarsk
