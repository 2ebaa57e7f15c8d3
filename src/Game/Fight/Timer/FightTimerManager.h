#pragma once

#include "Core/Timer/TimerTable.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

using FightTimerComponent = TimerComponent;

/// The battle's delayed and repeating actions. They stand still while the battle is paused and follow the speed
/// setting, unlike the framework's timers. The timers belong to the battle, not to a scene: `FightManager::Release`
/// clears them. The ticking is done by a host object in the battle scene, made by the first `Register`.
class FightTimerManager : public Component {
 public:
  /// Fires `func` every `delay` seconds of running battle time, `times` times (0 and 1 both once; below 0 for ever);
  /// the first fire comes after one delay, never at once. Returns the tag; tags start at 1001 and only grow.
  static int Register(float delay, Action func, int times);
  /// A tag that is not registered is ignored.
  static void ClearTimer(int tag);
  /// Ends every timer and the battle clock. The next `Register` makes a new host.
  static void ClearTimers();
  /// Null when there is no such timer. Good until timers are next registered, cleared or run.
  static FightTimerComponent* GetTimer(int tag);
  /// Starts a waiting timer's count from nothing again, with all its fires, where it stands among the others; its
  /// fires then come when those of a timer registered now would. False, and nothing changes, when the timer is gone
  /// or has fired its last, even in the pass that runs now.
  static bool Restart(int tag);

  /// The battle clock, in seconds of running battle time. It lags a frame: each tick adds the previous tick's time.
  static float ElapsedTime();

 protected:
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  struct State;
  static State& Shared();

  void OnPause(bool isPaused);
  void Tick();

  /// The pause broadcast last heard.
  bool _gamePause = false;
  /// The scaled length of the last frame that had timers.
  float _deltaTime = 0;

  TEMPLATE_FIELDS(FightTimerManager, Component, )
};

}  // namespace velmarsk
