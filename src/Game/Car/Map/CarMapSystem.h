#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Car/AbstractCarSystem.h"
#include "Game/Car/Map/MapElementData.h"

namespace velmarsk {

class GameObject;
class TaskList;

/// The stage of a run: its template, the spawn point, the things of its map file, placed chunk by chunk before the
/// run begins, and the backdrop that scrolls behind the camera.
class CarMapSystem : public AbstractCarSystem {
 public:
  explicit CarMapSystem(CarManager& manager);
  ~CarMapSystem() override;

  /// LoadGameMap.
  void Initialize() override;
  void LoadGameMap();
  /// A stage object, from its pool or made from "Prefab/CarMode/Stage/" + name at (0, 0, 1); empty when there is
  /// none, or when its template cannot be read (which is logged).
  static Ref<GameObject> GetMapObject(std::string_view name);
  void LoadMapData();
  void InitLoadTaskList();
  /// Places the chunk once; a chunk that the file lacks places nothing.
  void LoadChunk(int chunk);
  /// A thing of the stage from its pool or "Prefab/CarMode/Item/" + name; empty when it cannot be had.
  static Ref<GameObject> AddItem(std::string_view name);
  void LoadMapBg(int stage);
  Vec3 GetSpawnPoint() const { return _spawnPoint; }
  void OnStartTaskComplete() {}

  const std::set<int>& LoadedChunks() const { return loadedChunks; }
  const MapChunks& MapData() const { return mapData; }
  int LastChunk() const { return _lastChunk; }

 private:
  Vec3 _spawnPoint{0};
  std::string _fileName;
  int _lastChunk = -1;
  std::set<int> loadedChunks;
  MapChunks mapData;
  std::shared_ptr<TaskList> _startTaskList;
};

}  // namespace velmarsk
