#pragma once

#include "Core/Frame/GameLoop.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;

/// The battle scene's loop: it starts the battle when the scene starts and drives FightManager from the frame
/// driver's lists. The scene hands it the camera and the two canvases of the battle screen.
class FightGameLoop : public GameLoop {
 public:
  /// Hands the camera and the canvases to FightManager and starts the battle.
  void GameInit();

  Ref<GameObject> mainCamera;
  Ref<GameObject> battleUICanvas;
  Ref<GameObject> battleUIWorldSpaceCanvas;

 protected:
  /// Asks for 120 frames a second.
  void WhenWoken() override;
  /// GameInit, then the looping music "Audio/bgm_home".
  void WhenStarted() override;
  // Each forwards to FightManager; the 100 ms tick does nothing.
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnUpdate1000ms() override;

  TEMPLATE_FIELDS(FightGameLoop, GameLoop, mainCamera, battleUICanvas, battleUIWorldSpaceCanvas)
};

}  // namespace velmarsk
