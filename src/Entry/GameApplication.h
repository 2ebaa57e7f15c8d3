#pragma once

#include "Engine/App/Application.h"

namespace velmarsk {

/// The engine with the game in it, about to enter the boot scene. Every front starts the game through this.
class GameApplication : public Application {
 public:
  /// Throws when the content folder holds no game.
  explicit GameApplication(const ApplicationOptions& options);

  /// Gives a running engine all that must be there before the boot scene, for a test or benchmark that skips that.
  static void InstallGame();
};

}  // namespace velmarsk
