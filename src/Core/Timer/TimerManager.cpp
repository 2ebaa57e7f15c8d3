/*
 * Runs all timers from one shared table, and works out day and week boundaries in whole Unix days.
 * The state lives apart from the component, so the static methods work without an instance. The
 * first Register creates the component, which advances the table through MonoManager's updates.
 */
#include "Core/Timer/TimerManager.h"

#include <algorithm>
#include <chrono>

#include "Core/Frame/MonoManager.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

struct TimerState {
  TimerTable timers;
  bool isInit = false;
  int64_t timeDelay = 0;
};

TimerState& State() {
  return Registry::Get<TimerState>();
}

}  // namespace

int TimerManager::Register(float delay, Action func, int times) {
  if (!std::exchange(State().isInit, true)) {
    GameObject::Create("TimerManager")->AddComponent<TimerManager>();
  }
  return State().timers.Add(delay, std::move(func), times);
}

TimerComponent* TimerManager::GetTimer(int tag) {
  return State().timers.Find(tag);
}

void TimerManager::ClearTimer(int tag) {
  State().timers.Remove(tag);
}

void TimerManager::ClearTimers() {
  State().timers.Clear();
}

void TimerManager::WhenWoken() {
  // isInit is never cleared, so no second component would replace one lost with its scene.
  Object().KeepAcrossScenes();
  _createdInFrame = Time::Frame();
  MonoManager::Instance().AddUpdateAction({this, &TimerManager::OnUpdate});
}

void TimerManager::OnUpdate() {
  // Skips the frame of creation, whose delta covers time before the first timer was registered.
  if (Time::Frame() != _createdInFrame) {
    State().timers.Advance(Time::Delta());
  }
}

int64_t TimerManager::TimeStamp() {
  return Clock::UnixSeconds();
}

int64_t TimerManager::TimeStampMil() {
  return Clock::UnixMilliseconds();
}

int64_t TimerManager::TimeDelay() {
  return State().timeDelay;
}

void TimerManager::SetTimeDelay(int64_t seconds) {
  State().timeDelay = seconds;
}

void TimerManager::SetServerTime(int64_t seconds) {
  constexpr int64_t kEndOfYear9999 = 253'402'300'799;  // A server's number must not overflow the arithmetic.
  // The offset is negative when the device clock runs ahead of the server.
  SetTimeDelay(std::clamp<int64_t>(seconds, 0, kEndOfYear9999) - TimeStamp());
}

int64_t TimerManager::TodayZeroTime() {
  const int64_t now = TimeNow();
  return now - now % kSecondsPerDay;
}

int64_t TimerManager::NextWeekZeroTime() {
  using namespace std::chrono;
  const int64_t today = TodayZeroTime();
  // Weekday subtraction gives 0 to 6. A Wednesday gives 2, so 5 days are added; a Monday gives 0,
  // so a full 7 are, and the result always lies after today.
  const days sinceMonday = weekday(sys_days(days(today / kSecondsPerDay))) - Monday;
  return today + seconds(weeks(1) - sinceMonday).count();
}

}  // namespace velmarsk
