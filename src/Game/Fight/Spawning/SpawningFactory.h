#pragma once

#include <memory>

#include "Game/Fight/Spawning/SpawningInfo.h"

namespace velmarsk {

class MonsterHandler;
class SpawningHandler;
class SpawningSystem;

/// A handler for a due entry: monsters or a pickup; null for any other type.
class SpawningFactory {
 public:
  std::shared_ptr<SpawningHandler> CreateSpawningHandler(SpawningSystem& system, std::shared_ptr<SpawningInfo> info);
};

/// A monster handler for an entry's monster type. A boss handler joins the system's BossMonsterHandlers as soon as it
/// is made.
class MonsterFactory {
 public:
  std::shared_ptr<MonsterHandler> CreateMonsterHandler(SpawningSystem& system, MonsterType type);
};

}  // namespace velmarsk
