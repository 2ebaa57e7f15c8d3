#pragma once

#include <memory>
#include <string>

#include "Core/Scene/ISceneState.h"

namespace velmarsk {

class SceneLoad;

/// Holds the current scene state, and runs its begin step when its scene has loaded.
class SceneStateController {
 public:
  /// Starts to load the scene, ends the current state at once and makes `state` current. An empty name does nothing.
  void SetState(std::shared_ptr<ISceneState> state, const std::string& sceneName);
  /// Null before the first change.
  const ISceneState* State() const { return _state.get(); }
  /// Whether the current state's begin step has run.
  bool HasBegun() const { return _state && _runBegin; }

  /// For the frame driver.
  void StateUpdate();

 private:
  void LoadScene(std::shared_ptr<ISceneState> state, const std::string& sceneName);

  std::shared_ptr<ISceneState> _state;
  std::shared_ptr<SceneLoad> _asyncOperation;
  bool _runBegin = false;
};

}  // namespace velmarsk
