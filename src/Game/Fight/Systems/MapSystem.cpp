/*
 * Builds the level's map object, hands it to a newly created manager component of the requested
 * kind, and records the arena rectangle when an event delivers it. Initialize goes through camera
 * size, map setup and event subscription in that order, and Release undoes the subscription.
 * SetUpMapByType also configures the camera's follow axes for the streaming kinds and finally
 * resumes the fight.
 */
#include "Game/Fight/Systems/MapSystem.h"

#include <stdexcept>
#include <string>

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Map/CameraFollow.h"
#include "Game/Fight/Map/StreamingMapManagers.h"
#include "Game/Fight/Map/ZombieMapManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr std::string_view kMapPath = "Prefab/Fight/Map/";
constexpr int kCameraSizes = 519;

}  // namespace

void MapSystem::Initialize() {
  SetCameraOrthographicSize(MapType::Zombie);
  SetUpMapByType(MapType::Zombie);
  EventCenter::Instance().On<Rect>(EventId::INIT_MAP_RECT, {this, &MapSystem::SetMapRect});
}

void MapSystem::Release() {
  // Names the same object and method as the subscription, which is how the listener to remove is
  // identified.
  EventCenter::Instance().Off<Rect>(EventId::INIT_MAP_RECT, {this, &MapSystem::SetMapRect});
}

void MapSystem::LoadGameMap() {
  SetCameraOrthographicSize(MapType::Zombie);
  SetUpMapByType(MapType::Zombie);
}

void MapSystem::SetCameraOrthographicSize(MapType type) {
  const Ref<Camera> camera = Camera::Main();
  // The Zombie kind returns here, so the sizes are not even read for it.
  if (!camera || type == MapType::Zombie) {
    return;
  }
  const std::vector<std::string> sizes =
      GameTool::ConvertStringTo1DArray1WithString(GameTool::DataConfigText(kCameraSizes));
  // The list is not in enum order: FourDirection takes the first size, Fixed the second and
  // VerticalDirection the third. A list too short for the index throws from at, and text that is
  // no number throws from stof.
  const size_t item = type == MapType::FourDirection ? 0 : type == MapType::VerticalDirection ? 2 : 1;
  camera->halfHeight = std::stof(sizes.at(item));
}

Ref<GameObject> MapSystem::GetMapObject(std::string_view mapRes) {
  const std::string path = std::string(kMapPath) + std::string(mapRes);
  if (Ref<GameObject> pooled = PoolManager::Instance().Get(path)) {
    return pooled;
  }
  const AssetPtr<Template> asset = LoadManager::Instance().Load<Template>(path);
  return asset ? Instantiate(asset) : Ref<GameObject>{};
}

void MapSystem::SetUpMapByType(MapType type) {
  const cfg::BattleLevelMain& level = Tables().TbBattleLevelMain[Manager.BattleId()];
  // Checked before GetMapObject, so a rejected type takes nothing from the pool and creates no
  // manager.
  if (static_cast<int>(type) > static_cast<int>(MapType::Zombie)) {
    throw std::out_of_range("no such map kind");
  }
  const Ref<GameObject> map = GetMapObject(level.MapRes);
  const std::string objName = std::string(kMapPath) + level.MapRes;
  CameraFollow* follow = CameraFollow::Current().Get();
  switch (type) {
    case MapType::Zombie:
      // Without a map no manager is created for this kind, whereas the other kinds create theirs
      // even with an empty template.
      if (map) {
        // The object serves as the manager's template, so it is switched off itself.
        map->SetActive(false);
        const Ref<GameObject> manager = GameObject::Create("MapManager");
        manager->AddComponent<ZombieMapManager>()->mapChunkPrefab = map;
      }
      break;
    case MapType::FourDirection: {
      const Ref<GameObject> manager = GameObject::Create("MapManager");
      const auto streaming = manager->AddComponent<FourDirectionMapManager>();
      // The path GetMapObject used for the pool lookup, passed along with the map.
      streaming->objName = objName;
      streaming->mapChunkPrefab = map;
      if (follow) {
        follow->FollowX = follow->FollowY = true;
      }
      break;
    }
    case MapType::VerticalDirection: {
      const Ref<GameObject> manager = GameObject::Create("MapManager");
      const auto streaming = manager->AddComponent<VerticalDirectionMapManager>();
      streaming->objName = objName;
      streaming->mapChunkPrefab = map;
      if (follow) {
        // The camera follows up and down only; the horizontal flag is cleared explicitly in case
        // it was set before.
        follow->FollowX = false;
        follow->FollowY = true;
      }
      break;
    }
    case MapType::Fixed: {
      const Ref<GameObject> manager = GameObject::Create("MapManager");
      const auto fixed = manager->AddComponent<FixedMapManager>();
      fixed->objName = objName;
      fixed->mapChunkPrefab = map;
      if (follow) {
        follow->FollowX = follow->FollowY = true;
        // Confines the camera to the map's box. A missing map or collider leaves the reference
        // empty.
        follow->Confine = map ? map->GetComponent<BoxCollider>() : Ref<BoxCollider>{};
      }
      break;
    }
  }
  // Reached for every kind, even when the map failed to load; only an exception above skips it.
  Manager.ResumeFight();
}

}  // namespace velmarsk
