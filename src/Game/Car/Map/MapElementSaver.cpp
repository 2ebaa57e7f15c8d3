/*
 * Reads the placed things below a stage object into chunked map data, and builds such things again
 * from that data. Reading and removing both walk the MapElementBase components below this object,
 * inactive ones included. Placing takes a thing from the pool if it can, and loads its template
 * only when the pool has none.
 */
#include "Game/Car/Map/MapElementSaver.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/Element/MapElementBase.h"

namespace velmarsk {
namespace {

constexpr std::string_view kItemFolder = "Prefab/CarMode/Item/";

}  // namespace

MapChunks MapElementSaver::CollectMapElements() {
  std::vector<PlacedElement> elements;
  for (const Ref<MapElementBase>& element : Object().GetComponentsInChildren<MapElementBase>(Inactive::Include)) {
    const GameObject& thing = element->Object();
    elements.push_back({thing.Name(), thing.Position(), thing.Rotation()});
  }
  // The namespace has to be written out: without it the name would find this member, which takes
  // no arguments, and not the free function that sorts the elements into chunks.
  return velmarsk::CollectMapElements(elements, screenWidth);
}

void MapElementSaver::RemoveAllMapElements() {
  for (const Ref<MapElementBase>& element : Object().GetComponentsInChildren<MapElementBase>(Inactive::Include)) {
    // A thing inside another that went first is gone already.
    if (element) {
      element->Object().Destroy();
    }
  }
}

void MapElementSaver::InstantiateMapElements(const MapChunks& map) {
  for (const auto& [chunk, elements] : map) {
    for (const MapElementData& element : elements) {
      const Ref<GameObject> thing = AddItem(element.prefabName);
      if (!thing) {
        // A template that throws is logged twice, first with its own message in AddItem and then
        // here with the prefab's name.
        Log::Error("Failed to load prefab: {}", element.prefabName);
        continue;
      }
      thing->SetParent(Object(), Keep::World);
      thing->SetActive(true);
      thing->SetPosition(element.position.ToVector3());
      thing->SetRotation(element.position.ToRotation());
    }
  }
}

Ref<GameObject> MapElementSaver::AddItem(std::string_view name) {
  // One string is both the pool's key and the load path: "Cone" becomes
  // "Prefab/CarMode/Item/Cone".
  const std::string path = std::string(kItemFolder) + std::string(name);
  if (const Ref<GameObject> pooled = PoolManager::Instance().Get(path)) {
    return pooled;
  }
  try {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    return source ? Instantiate(source) : nullptr;
  } catch (const std::exception& error) {
    // A broken template is left out like a missing one, and the run goes on.
    Log::Error("{}", error.what());
    return nullptr;
  }
}

}  // namespace velmarsk
