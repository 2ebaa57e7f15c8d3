#pragma once

#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

/// Counts what the battle screen and the result report: time, rounds, kills, gold, the skill currency and the frame
/// rate. Every battle has a new one, so all counts start at 0.
class StatisticsSystem : public IFightSystem {
 public:
  using IFightSystem::IFightSystem;

  void Initialize() override;
  void Release() override;
  /// Samples the frame rate, on unscaled time so that the speed setting does not show.
  void OnUpdate() override;

  /// Raises KillNumberUpdate with the new count.
  void AddKilledEnemy();
  void AddGoldCoin(int count) { GoldCoinCount += count; }

  /// Seconds of the spawning timeline, which stops for the pause and after the last round.
  int GameTime = 0;
  int RoundTime = 0;
  /// From 1 once the first round begins.
  int Round = 0;
  int KilledCount = 0;
  int GoldCoinCount = 0;
  int SkillCurrency = 0;
  float Fps = 0;
  /// Frames in a row whose smoothed rate was below 20 a second.
  int LowFpsCount = 0;

 private:
  /// The smoothed frame time, in seconds.
  float _deltaTime = 0;
};

}  // namespace velmarsk
