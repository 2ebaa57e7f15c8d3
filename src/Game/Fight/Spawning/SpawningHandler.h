#pragma once

#include <memory>

#include "Engine/Base/Math.h"
#include "Game/Fight/Spawning/SpawningInfo.h"

namespace velmarsk {

class MonsterHandler;
class SpawningSystem;

/// Acts for one due spawn entry once a tick: decides whether to skip, and places the tick's units.
class SpawningHandler : public std::enable_shared_from_this<SpawningHandler> {
 public:
  SpawningHandler(SpawningSystem& system, std::shared_ptr<SpawningInfo> info)
      : _system(system), _info(std::move(info)) {}
  virtual ~SpawningHandler() = default;

  /// Makes one unit.
  virtual void Spawning(SpawningSerial serial, Vec3 position) = 0;
  virtual bool IsFinished() = 0;
  /// Higher acts first.
  virtual int GetPriority() = 0;
  virtual void Release() = 0;
  /// True skips this tick: by the rule's chance, then unless the counter is a multiple of the rule's speed.
  virtual bool CheckSpawningCondition();
  /// Places this tick's units around the anchor, corrected into the map.
  virtual void Spawning();

  SpawningInfo& Info() const { return *_info; }

 protected:
  /// Owns the handler's batch lists.
  SpawningSystem& _system;
  std::shared_ptr<SpawningInfo> _info;
};

/// Monsters, through a normal or a boss handler.
class MonsterSpawningHandler final : public SpawningHandler {
 public:
  MonsterSpawningHandler(SpawningSystem& system, std::shared_ptr<SpawningInfo> info);

  using SpawningHandler::Spawning;
  void Spawning(SpawningSerial serial, Vec3 position) override;
  bool IsFinished() override;
  int GetPriority() override;
  void Release() override;

 private:
  std::shared_ptr<MonsterHandler> _monsterHandler;
};

/// A pickup per unit.
class ElementSpawningHandler final : public SpawningHandler {
 public:
  using SpawningHandler::SpawningHandler;

  using SpawningHandler::Spawning;
  void Spawning(SpawningSerial serial, Vec3 position) override;
  /// Once the counter reaches the duration.
  bool IsFinished() override;
  int GetPriority() override { return 0; }
  void Release() override {}
};

}  // namespace velmarsk
