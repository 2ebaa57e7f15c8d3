/*
 * Feeds the gold count from an event between Initialize and Release, announces kills and derives a
 * smoothed frame rate.
 */
#include "Game/Fight/Systems/StatisticsSystem.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Time.h"

namespace velmarsk {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kLowFps = 20;

}  // namespace

void StatisticsSystem::Initialize() {
  EventCenter::Instance().On<int>(EventId::GoldCoinUpdate, {this, &StatisticsSystem::AddGoldCoin});
}

void StatisticsSystem::Release() {
  EventCenter::Instance().Off<int>(EventId::GoldCoinUpdate, {this, &StatisticsSystem::AddGoldCoin});
}

void StatisticsSystem::OnUpdate() {
  // Moves a tenth of the way to the new frame time: from 0, a first frame of 0.02 s gives 0.002,
  // so Fps starts at 500 and sinks towards 50.
  _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing;
  Fps = 1 / _deltaTime;
  LowFpsCount = Fps < kLowFps ? LowFpsCount + 1 : 0;
}

void StatisticsSystem::AddKilledEnemy() {
  ++KilledCount;
  EventCenter::Instance().Emit<int>(EventId::KillNumberUpdate, KilledCount);
}

}  // namespace velmarsk
