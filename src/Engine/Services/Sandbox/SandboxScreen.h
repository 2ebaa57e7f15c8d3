#pragma once

#include "Engine/Base/Action.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Base of what a service lays over the game. It outlasts scene loads, and game time stands still beneath it as it does
/// behind another app, so that no countdown runs out while an ad is watched.
class SandboxScreen : public Component {
 public:
  /// Runs after the screen has gone, with whether the player went through with it. Quitting closes nothing.
  ActionOf<bool> onClosed;

 protected:
  void WhenWoken() override;
  void WhenDestroyed() override;
  void Close(bool isCompleted);

 private:
  float _timeScale = 1;

  TEMPLATE_FIELDS(SandboxScreen, Component, )
};

}  // namespace velmarsk
