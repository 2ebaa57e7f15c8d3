#include "Game/Fight/Timer/FightTimerManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Frame/MonoManager.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// What outlasts a host: the timers of the battle and its clock.
struct FightTimerManager::State {
  TimerTable timers;
  Ref<FightTimerManager> host;
  float elapsedTime = 0;
};

FightTimerManager::State& FightTimerManager::Shared() {
  return Registry::Get<State>();
}

int FightTimerManager::Register(float delay, Action func, int times) {
  State& state = Shared();
  const int tag = state.timers.Add(delay, std::move(func), times);
  if (!state.host) {
    state.host = GameObject::Create("FightTimerManager")->AddComponent<FightTimerManager>();
  }
  return tag;
}

void FightTimerManager::ClearTimer(int tag) {
  Shared().timers.Remove(tag);
}

void FightTimerManager::ClearTimers() {
  State& state = Shared();
  state.timers.Clear();
  state.elapsedTime = 0;
  // A host that stayed would tick the next battle's timers beside the new one, twice as fast.
  if (const Ref<FightTimerManager> host = std::exchange(state.host, nullptr)) {
    host->Object().Destroy();
  }
}

FightTimerComponent* FightTimerManager::GetTimer(int tag) {
  return Shared().timers.Find(tag);
}

bool FightTimerManager::Restart(int tag) {
  FightTimerComponent* timer = Shared().timers.Find(tag);
  // A repeating timer counts down from its number of fires; a one-off one from 0 or 1. Once it is below 1 the timer
  // has fired its last and leaves the table at the end of the pass.
  if (!timer || timer->Count < 1) {
    return false;
  }
  timer->TM = 0;
  timer->Count = timer->CountMax;
  return true;
}

float FightTimerManager::ElapsedTime() {
  return Shared().elapsedTime;
}

void FightTimerManager::WhenEnabled() {
  EventCenter::Instance().On<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, {this, &FightTimerManager::OnPause});
}

void FightTimerManager::WhenStarted() {
  OnPause(_gamePause);
}

void FightTimerManager::WhenDisabled() {
  EventCenter::Instance().Off<bool>(EventId::PAUSE_BEHAVIOUR_EVENT, {this, &FightTimerManager::OnPause});
  MonoManager::Instance().RemoveUpdateAction({this, &FightTimerManager::Tick});
}

void FightTimerManager::WhenDestroyed() {
  State& state = Shared();
  if (state.host == Ref<FightTimerManager>(this)) {
    state.timers.Clear();
    state.host = nullptr;
  }
}

void FightTimerManager::OnPause(bool isPaused) {
  _gamePause = isPaused;
  MonoManager& driver = MonoManager::Instance();
  if (isPaused) {
    driver.RemoveUpdateAction({this, &FightTimerManager::Tick});
  } else {
    driver.AddUpdateAction({this, &FightTimerManager::Tick});
  }
}

void FightTimerManager::Tick() {
  State& state = Shared();
  state.elapsedTime += _deltaTime;
  if (state.timers.Empty()) {
    return;
  }
  _deltaTime = Time::Delta();
  state.timers.Advance(_deltaTime);
}

}  // namespace velmarsk
