/*
 * Hands requests to collect drops to the drop system, and ignores them while there is none.
 */
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/DropElementSystem.h"

namespace velmarsk {

void FightManager::MagentAllDropItem(std::vector<int> types) {
  if (_dropElementSystem) {
    _dropElementSystem->StartCollectAllDropElement(std::move(types));
  }
}

void FightManager::MagentAllForever() {
  if (_dropElementSystem) {
    _dropElementSystem->StartCollectForever();
  }
}

}  // namespace velmarsk
