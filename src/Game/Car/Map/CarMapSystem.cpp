/*
 * Builds the stage of a run from the table row of the chosen car. The row names the stage, the
 * stage object yields the spawn point and the map file's name, the file is parsed into chunks, and
 * a task list places those chunks, one task each. The order matters, since LoadMapData reads the
 * file name and InitLoadTaskList the chunks set just before. Failures caught here leave the run
 * with less of a stage rather than stopping it.
 */
#include "Game/Car/Map/CarMapSystem.h"

#include <filesystem>

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Tasks/TaskList.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Map/MapBgScrollBase.h"
#include "Game/Car/Map/MapElementSaver.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kStageFolder = "Prefab/CarMode/Stage/";
constexpr std::string_view kMapFolder = "CarMap/";
constexpr std::string_view kSpawnPoint = "spawPoint";
constexpr std::string_view kBackdrop = "MapBg";
/// A new stage object stands a little behind the things of the run.
constexpr Vec3 kStagePlace{0, 0, 1};

}  // namespace

CarMapSystem::CarMapSystem(CarManager& manager) : AbstractCarSystem(manager) {}

CarMapSystem::~CarMapSystem() = default;

void CarMapSystem::Initialize() {
  LoadGameMap();
}

void CarMapSystem::LoadGameMap() {
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(Manager.FightParam.CarId);
  const cfg::Car* row = car ? car->GetTbCar() : nullptr;
  if (!row) {
    return;
  }
  int stage = 0;
  try {
    // The row keeps the stage as text: "3" becomes 3 and then the object "Level3". Text that is no
    // number ends the load here, backdrop included.
    stage = Parse<int>(row->Stage);
  } catch (const Error& error) {
    Log::Error("The car {} names no stage: {}", row->Id, error.what());
    return;
  }
  const Ref<GameObject> stageObject = GetMapObject("Level" + std::to_string(stage));
  if (!stageObject) {
    return;
  }
  stageObject->SetActive(true);
  const Ref<GameObject> spawn = stageObject->Find(kSpawnPoint);
  const Ref<MapElementSaver> saver = stageObject->GetComponent<MapElementSaver>();
  // Kept even when the saver is missing, so the run still has its start; without a spawn point the
  // earlier value stays, at first (0, 0, 0).
  if (spawn) {
    _spawnPoint = spawn->Position();
  }
  if (!spawn || !saver) {
    // Without its spawn point a stage cannot be driven as its map file says, and without its saver it has no file.
    Log::Error("The stage {} has no {}", stage, spawn ? "MapElementSaver" : kSpawnPoint);
  } else {
    _fileName = saver->fileName;
    LoadMapData();
  }
  // The backdrop needs the stage number alone, so it is loaded even when the map file is not.
  LoadMapBg(stage);
}

Ref<GameObject> CarMapSystem::GetMapObject(std::string_view name) {
  const std::string path = std::string(kStageFolder) + std::string(name);
  if (const Ref<GameObject> pooled = PoolManager::Instance().Get(path)) {
    return pooled;
  }
  try {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    if (!source) {
      return nullptr;
    }
    const Ref<GameObject> object = Instantiate(source);
    // Set for new objects alone; one from the pool keeps the place it comes with, and the caller
    // activates either.
    object->SetPosition(kStagePlace);
    return object;
  } catch (const std::exception& error) {
    // A stage that cannot be read is played as if there were none.
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void CarMapSystem::LoadMapData() {
  // Folder and extension are dropped from the saved name: "Maps/level3.json" gives the path
  // "CarMap/level3", and the extension is passed separately.
  const std::string path = std::string(kMapFolder) + std::filesystem::path(_fileName).stem().string();
  const std::optional<std::string> text = Assets::ReadBytes(path, ".json");
  if (!text) {
    return;
  }
  try {
    mapData = ParseMapFile(*text);
  } catch (const std::exception& error) {
    Log::Error("The map file {} cannot be read: {}", path, error.what());
    // A failed parse assigns nothing, so the chunks of an earlier map must be cleared by hand.
    mapData.clear();
    return;
  }
  // The map is ordered by key, so its last entry is the highest chunk: keys -1, 0 and 3 give 3,
  // and tasks follow for 0 and 3 but not for -1.
  _lastChunk = mapData.empty() ? -1 : mapData.rbegin()->first;
  InitLoadTaskList();
}

void CarMapSystem::InitLoadTaskList() {
  if (_lastChunk < 0) {
    return;
  }
  if (!_startTaskList) {
    _startTaskList = std::make_shared<TaskList>("startTaskList");
  }
  _startTaskList->Reset();
  _startTaskList->clear();
  _startTaskList->OnCompleted = {this, &CarMapSystem::OnStartTaskComplete};
  // Only the chunks that the file has, from 0 up: a far chunk number costs nothing.
  for (const auto& [chunk, elements] : mapData) {
    if (chunk >= 0) {
      _startTaskList->Add(
          std::make_shared<TaskFunction<int>>("LoadLoading", ActionOf<int>{this, &CarMapSystem::LoadChunk}, chunk));
    }
  }
  _startTaskList->Begin();
}

void CarMapSystem::LoadChunk(int chunk) {
  const auto found = mapData.find(chunk);
  if (found == mapData.end() || loadedChunks.contains(chunk)) {
    return;
  }
  for (const MapElementData& element : found->second) {
    const Ref<GameObject> object = AddItem(element.prefabName);
    if (!object) {
      Log::Error("Failed to load prefab: {}", element.prefabName);
      continue;
    }
    object->SetActive(true);
    object->SetPosition(element.position.ToVector3());
    object->SetRotation(element.position.ToRotation());
  }
  // Marked even when some things failed to load, so a second call does not place the others twice.
  loadedChunks.insert(chunk);
}

Ref<GameObject> CarMapSystem::AddItem(std::string_view name) {
  return MapElementSaver::AddItem(name);
}

void CarMapSystem::LoadMapBg(int stage) {
  const Ref<GameObject> backdrop = GetMapObject(kBackdrop);
  if (!backdrop) {
    return;
  }
  backdrop->SetActive(true);
  if (Manager.FollowCamera) {
    backdrop->SetParent(Manager.FollowCamera, Keep::World);
  }
  if (const Ref<MapBgScrollBase> view = backdrop->GetComponentInChildren<MapBgScrollBase>()) {
    if (const Ref<MapBgScrollLogic> logic = view->UILogic<MapBgScrollLogic>()) {
      logic->SetBg(stage);
    }
  }
}

}  // namespace velmarsk
