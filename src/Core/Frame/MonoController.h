#pragma once

#include "Core/Frame/TickLists.h"
#include "Core/Scene/SceneStateController.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// The frame driver: turns the engine's hooks into the tick lists, advances the scene state, announces pause and
/// resume, and counts the minutes played. MonoManager makes it, and it lasts the whole run.
class MonoController : public Component, public TickLists {
 public:
  SceneStateController& SceneStates() { return _sceneStateController; }

 protected:
  void WhenWoken() override;
  void WhenStarted() override;
  void WhenFocusChanged(bool hasFocus) override { AnnouncePause(!hasFocus); }
  void WhenPauseChanged(bool paused) override { AnnouncePause(paused); }
  void WhenQuitting() override;

 private:
  static constexpr float timerInterval = 0.1f;

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void Tick100ms();
  void CountPlayTime();
  void AnnouncePause(bool isPause);

  SceneStateController _sceneStateController;
  /// Until the next 100 ms tick.
  float _timer = timerInterval;
  /// 100 ms ticks since the last whole second, and seconds since the last whole minute.
  int _timerCal = 0;
  int _secAccum = 0;
  int64_t _pauseStartTime = 0;
};

}  // namespace velmarsk
