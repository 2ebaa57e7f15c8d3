#pragma once

#include "Core/Frame/GameLoop.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;

/// The car scene's loop: it starts the run when the scene starts and drives CarManager from the frame driver's lists.
/// The scene hands it the camera and the HUD's canvas.
class CarGameLoop : public GameLoop {
 public:
  /// Hands the camera and the canvas to CarManager and starts the run.
  void GameInit();

  Ref<GameObject> carUICanvas;
  Ref<GameObject> mainCamera;

 protected:
  /// Asks for 120 frames a second.
  void WhenWoken() override;
  /// GameInit, then the run's music.
  void WhenStarted() override;
  /// Without the focus the run stands still.
  void WhenFocusChanged(bool hasFocus) override;
  void OnUpdate() override;

  TEMPLATE_FIELDS(CarGameLoop, GameLoop, carUICanvas, mainCamera)
};

}  // namespace velmarsk
