#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Game/Car/Map/MapElementData.h"

namespace velmarsk {

/// On every stage template: the name of the stage's map file and the width of its chunks. The stage tool
/// (velmarsk-stages) writes that file from the stage's layout; here the things of a map can be laid out below the stage
/// again, to look at them where they stand, and read back.
class MapElementSaver : public Component {
 public:
  /// What a map file holds for the things below this object, active or not, in hierarchy order.
  MapChunks CollectMapElements();
  /// Destroys every thing below this object at once.
  void RemoveAllMapElements();
  /// Places every thing of the map as a child of this object, chunk by chunk, each where the file says. A thing whose
  /// template cannot be had is left out, with the logged error "Failed to load prefab: " and its name.
  void InstantiateMapElements(const MapChunks& map);
  /// A thing from its pool, or made from "Prefab/CarMode/Item/" + name; empty when it cannot be had. What is wrong with
  /// a template that cannot be read is logged.
  static Ref<GameObject> AddItem(std::string_view name);

  std::string fileName = "MapData.json";
  /// Units of the world.
  float screenWidth = 40;

  TEMPLATE_FIELDS(MapElementSaver, Component, fileName, screenWidth)
};

}  // namespace velmarsk
