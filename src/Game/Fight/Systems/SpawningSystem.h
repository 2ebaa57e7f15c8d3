#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Tween/Tween.h"
#include "Game/Fight/IFightSystem.h"
#include "Game/Fight/Spawning/SpawningFactory.h"
#include "Game/Fight/Spawning/SpawningInfo.h"

namespace velmarsk {

class BossMonsterHandler;
class SpawningHandler;

/// Turns the level into waves. Each second the round clock advances, due entries become handlers and the round may
/// end: when its time is up, or, once a boss has come, when all its bosses are dead. Each late frame at most five
/// handlers act, the highest priority first. When no round is left the victory test starts.
class SpawningSystem : public IFightSystem {
 public:
  /// Handlers that act in one late frame.
  static constexpr int kHandlersPerStep = 5;

  using IFightSystem::IFightSystem;

  /// Reads the level and starts the first round.
  void Initialize() override;
  /// One batch step, paused or not.
  void OnLateUpdate() override;
  /// The round clock, while the battle runs.
  void OnUpdate1000ms() override;
  /// Releases every handler and empties the queues.
  void Release() override;

  /// The SpawningId of the first entry of the round not yet due at or after `time`; 0 for none.
  int FindNextSpawningId(int time) const;
  /// The current round's length; 0 for none.
  int GetRoundTotalTime() const;
  /// Emits BATTLE_BOSS_EXIT when bosses wait, then, five times, one timeline second and two batch steps. Nothing calls
  /// it.
  void SkipNextTimeNode();
  /// One enemy 3002 at (50, 50). Nothing calls it.
  void AddTestSpawning();

  // Forwarded to FightManager.
  int Round() const;
  void SetRound(int round);
  int BattleId() const;
  int GetEnemyCountTotal() const;
  Rect GetMapRect() const;
  int GetLowFpsCount() const;
  float GetFps() const;

  /// Where the monster entries get their handlers.
  MonsterFactory& GetMonsterFactory() { return _monsterFactory; }

  int TotalRound = 0;
  /// The boss handlers of the current round.
  std::vector<std::shared_ptr<BossMonsterHandler>> BossMonsterHandlers;

 private:
  /// Reads the rounds of a TbBattleLevelMain row.
  void AddSpawning(int battleId);
  void StartNextRoundSpawning();
  void AddCounter();
  /// One handler's turn: its units unless it skips, its counter, and back to wait unless it is finished.
  void Step(SpawningHandler& handler);
  void IncrTime();
  /// The victory test: a battle timer that waits until no enemy is left.
  void SpawningEnd();
  void GameEnd();

  std::deque<std::shared_ptr<SpawningGroupInfo>> _groupQueue;
  /// Null before the first round and after the last.
  std::shared_ptr<SpawningGroupInfo> _currentSpawningGroup;
  /// Entries of the round not yet due, by time.
  std::deque<std::shared_ptr<SpawningInfo>> _queue;
  std::vector<std::shared_ptr<SpawningHandler>> _waitSpawningHandlers;
  /// The current batch, by priority.
  std::vector<std::shared_ptr<SpawningHandler>> _spawningHandlers;
  int _spawningIndex = 0;
  /// The victory has begun.
  bool _isEndSpawning = false;
  /// From the last enemy's death to the result window.
  Tween _resultDelay;
  SpawningFactory _spawningFactory;
  MonsterFactory _monsterFactory;
};

}  // namespace velmarsk
