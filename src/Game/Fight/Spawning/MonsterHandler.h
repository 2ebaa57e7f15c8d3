#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"
#include "Game/Fight/Spawning/SpawningInfo.h"

namespace velmarsk {

class IEnemy;
class SpawningSystem;

/// Makes the monsters of an entry: a normal one at once, a boss after a warning ring.
class MonsterHandler : public Tracked {
 public:
  explicit MonsterHandler(SpawningSystem& system) : _system(system) {}

  virtual void AddSpawningInfo(std::shared_ptr<SpawningInfo> info) = 0;
  virtual int GetPriority() = 0;
  virtual void Handler(SpawningSerial serial, Vec3 position) = 0;
  virtual bool IsFinished() = 0;
  virtual void Release() = 0;

 protected:
  /// Every monster walks straight at 180°, with the entry's group, drops and factors.
  std::shared_ptr<IEnemy> CreateMonster(Vec3 position, const SpawningInfo& info);

  SpawningSystem& _system;
};

class NormalMonsterHandler final : public MonsterHandler {
 public:
  using MonsterHandler::MonsterHandler;

  void AddSpawningInfo(std::shared_ptr<SpawningInfo> info) override { _info = std::move(info); }
  int GetPriority() override { return 10; }
  /// Unless released; an elite shows its health bar.
  void Handler(SpawningSerial serial, Vec3 position) override;
  /// Once the counter reaches the duration.
  bool IsFinished() override;
  /// From then on it makes nothing.
  void Release() override { _isReleased = true; }
  /// The marker where a monster is about to appear. Nothing calls it.
  void ShowWarning(Vec3 position);

 private:
  std::shared_ptr<SpawningInfo> _info;
  bool _isReleased = false;
};

class BossMonsterHandler final : public MonsterHandler {
 public:
  /// Seconds from the ring to the boss.
  static constexpr float DelayCreateEnemyTime = 2;

  using MonsterHandler::MonsterHandler;

  void AddSpawningInfo(std::shared_ptr<SpawningInfo> info) override { _info = std::move(info); }
  int GetPriority() override { return 100; }
  /// BATTLE_BOSS_START and the ring at once, the boss after DelayCreateEnemyTime of battle time.
  void Handler(SpawningSerial serial, Vec3 position) override;
  /// Always, so a boss entry acts on its first tick only.
  bool IsFinished() override { return true; }
  void Release() override {}
  /// It has made at least one boss, and every one is killed.
  bool AreAllBossesDead() const;

 private:
  /// Builds the boss and reports its health; one that cannot be built is recorded as dead.
  void CreateBoss(Vec3 position);

  std::shared_ptr<SpawningInfo> _info;
  std::vector<std::shared_ptr<IEnemy>> _bosses;
};

}  // namespace velmarsk
