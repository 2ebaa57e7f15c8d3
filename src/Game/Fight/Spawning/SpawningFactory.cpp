/*
 * Chooses the handler classes for a spawn entry. A monster entry takes two steps: its spawning
 * handler asks MonsterFactory for the monster handler while it is being constructed, so merely
 * creating the handler of a boss entry already changes the system's list.
 */
#include "Game/Fight/Spawning/SpawningFactory.h"

#include "Game/Fight/Spawning/MonsterHandler.h"
#include "Game/Fight/Spawning/SpawningHandler.h"
#include "Game/Fight/Systems/SpawningSystem.h"

namespace velmarsk {

std::shared_ptr<SpawningHandler> SpawningFactory::CreateSpawningHandler(SpawningSystem& system,
                                                                        std::shared_ptr<SpawningInfo> info) {
  switch (info->SpawningType) {
    case SpawningType::Monster:
      return std::make_shared<MonsterSpawningHandler>(system, std::move(info));
    case SpawningType::Element:
      return std::make_shared<ElementSpawningHandler>(system, std::move(info));
  }
  return nullptr;
}

std::shared_ptr<MonsterHandler> MonsterFactory::CreateMonsterHandler(SpawningSystem& system, MonsterType type) {
  if (type == MonsterType::Boss) {
    auto boss = std::make_shared<BossMonsterHandler>(system);
    // The list shares ownership, so the system can still ask about the bosses after the spawning
    // handler is gone.
    system.BossMonsterHandlers.push_back(boss);
    return boss;
  }
  return std::make_shared<NormalMonsterHandler>(system);
}

}  // namespace velmarsk
