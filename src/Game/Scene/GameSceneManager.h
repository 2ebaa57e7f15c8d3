#pragma once

#include "Engine/Base/Registry.h"

namespace velmarsk {

class SceneStateController;

enum class SceneName { Login, Home, Fight, Car };

/// Moves the game between its scenes.
class GameSceneManager : public Singleton<GameSceneManager> {
 public:
  /// The current state ends now; the new one begins when its scene has loaded.
  void SetState(SceneName name);

  SceneStateController& Controller() const;
};

}  // namespace velmarsk
