#pragma once

#include "Game/Fight/Logic/FightGameLogic.h"

namespace velmarsk {

/// A battle logic that obeys the battle's pause. Its per-frame and fixed-step work run only while the battle runs, and
/// each side hears once, at its next update, that a pause began or ended. A derived logic sets OnUpdate and
/// OnFixedUpdate as its view's actions when it is enabled.
///
/// It learns the pause only from the broadcasts: one that starts during a pause works until the next broadcast.
class PauseLogic : public FightGameLogic {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void OnUpdate();
  void OnFixedUpdate();
  /// Runs OnLateUpdate while the battle runs. Nothing binds it yet.
  void LateUpdate();

  /// The last pause broadcast heard.
  bool Pause = false;

 protected:
  virtual void OnLateUpdate() {}
  virtual void OnPauseUpdate() {}
  virtual void OnPauseEnter() {}
  /// Just before the first OnPauseUpdate after the pause.
  virtual void OnPauseExit() {}
  virtual void OnFixedPauseUpdate() {}
  virtual void OnFixedPauseEnter() {}
  virtual void OnFixedPauseExit() {}

 private:
  void OnPauseEvent(bool pauseState) { Pause = pauseState; }

  bool _isPaused = false;
  bool _isFixedPaused = false;
};

}  // namespace velmarsk
