#pragma once

#include <cstdint>

#include "Core/Timer/TimerTable.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Delayed and repeating callbacks, and the clock that agrees with the server's.
/// Timers count scaled time, and only while the application has focus.
class TimerManager : public Component {
 public:
  static constexpr int kEndless = -1;
  static constexpr int64_t kSecondsPerDay = 86400;

  /// Calls `func` every `delay` seconds, `times` times or without end. Returns the timer's tag.
  static int Register(float delay, Action func, int times = 1);
  /// Null when there is no such timer. Good until timers are next registered, cleared or run.
  static TimerComponent* GetTimer(int tag);
  static void ClearTimer(int tag);
  static void ClearTimers();

  // All times are Unix times.

  /// The device's own clock.
  static int64_t TimeStamp();
  static int64_t TimeStampMil();

  /// The server's time minus the device's; 0 until a login.
  static int64_t TimeDelay();
  static void SetTimeDelay(int64_t seconds);
  static int64_t TimeNow() { return TimeStamp() + TimeDelay(); }
  static int64_t ServerTime() { return TimeNow(); }
  static void SetServerTime(int64_t seconds);

  // Days begin at midnight UTC, and weeks on Monday.
  static int64_t TodayZeroTime();
  static int64_t TomorrowZeroTime() { return TodayZeroTime() + kSecondsPerDay; }
  static int64_t NextWeekZeroTime();

 protected:
  void WhenWoken() override;
  void WhenDestroyed() override { ClearTimers(); }

 private:
  void OnUpdate();

  int64_t _createdInFrame = 0;
};

}  // namespace velmarsk
