/*
 * Turns the engine's frame hooks into runs of the tick lists. Update runs the frame list, then
 * counts scaled time down to Tick100ms, which leads on to the play-time count and the one-second
 * list; the scene state advances last. Without focus, Update and LateUpdate return at once, so
 * ticks and play time stand still.
 */
#include "Core/Frame/MonoController.h"

#include "Core/Event/EventCenter.h"
#include "Core/GameHooks.h"
#include "Core/Plugins/AttributionEventId.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

constexpr int kTicksPerSecond = 10;
constexpr int kSecondsPerMinute = 60;
constexpr int kReportedMinute = 30;

}  // namespace

void MonoController::WhenWoken() {
  Object().KeepAcrossScenes();
}

void MonoController::WhenStarted() {
  Host::Instance().keepScreenAwake = true;
}

void MonoController::WhenQuitting() {
  Host::Instance().keepScreenAwake = false;
}

void MonoController::FixedUpdate() {
  Lists().fixedUpdateAction();
}

void MonoController::Update() {
  if (!Host::Instance().hasFocus) {
    return;
  }
  Lists().updateAction();

  _timer -= Time::Delta();
  if (_timer <= 0) {
    _timer = timerInterval;  // The overshoot is dropped, so at most frame rates the ticks run a little slow.
    Tick100ms();
  }
  _sceneStateController.StateUpdate();
}

void MonoController::LateUpdate() {
  if (Host::Instance().hasFocus) {
    Lists().lateUpdateAction();
  }
}

void MonoController::Tick100ms() {
  ++_timerCal;
  Lists().onUpdate100msAction();
  if (_timerCal >= kTicksPerSecond) {
    _timerCal = 0;
    CountPlayTime();
    Lists().onUpdate1000msAction();
  }
}

void MonoController::CountPlayTime() {
  const GameHooks& game = GameHooks::Instance();
  // The order matters: with an empty user id the counter is not advanced, so those seconds are not
  // counted.
  if (game.userId().empty() || ++_secAccum < kSecondsPerMinute) {
    return;
  }
  _secAccum = 0;
  const int before = LocalStorage::GetOr(LocalStorageId::GameTimeAccum, kPerUser, 0);
  // Capping before the addition prevents overflow: a stored maximum stays at the maximum.
  const int minutes = std::min(before, std::numeric_limits<int>::max() - 1) + 1;
  // Equality sends the event on the step from 29 to 30 and not at later minutes.
  if (minutes == kReportedMinute) {
    game.sendAttributionEvent(AttributionEventId::GameTimeTotal, {{"Min", std::to_string(minutes)}});
  }
  LocalStorage::SetStorage(LocalStorageId::GameTimeAccum, minutes, kPerUser);
}

void MonoController::AnnouncePause(bool isPause) {
  const int64_t now = Clock::UnixSeconds();
  if (isPause) {
    _pauseStartTime = now;
    EventCenter::Instance().Emit(EventId::ON_APPLICATION_PAUSE);
  } else {
    // A clock set back during the pause would give a negative time, hence the floor of 0.
    EventCenter::Instance().Emit<int64_t>(EventId::ON_APPLICATION_RESUME, std::max<int64_t>(0, now - _pauseStartTime));
  }
}

}  // namespace velmarsk
