/*
 * Loads the configuration tables once and gives access to them.
 */
#include "Game/Table/TableManager.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Error.h"

namespace velmarsk {

void TableManager::Init() {
  if (!_tables) {
    // The pointer is set only after the constructor has read everything, so an exception leaves it
    // null and Init can be tried again.
    _tables = std::make_unique<const cfg::Tables>([](const std::string& path) { return Assets::ReadBytes(path); });
  }
}

const cfg::Tables& TableManager::Tables() const {
  if (!_tables) {
    throw Error("the tables are not loaded: TableManager::Init has not run, or has failed");
  }
  return *_tables;
}

const cfg::Tables& Tables() {
  return TableManager::Instance().Tables();
}

}  // namespace velmarsk
