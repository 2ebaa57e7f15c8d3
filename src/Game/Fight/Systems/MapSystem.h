#pragma once

#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class GameObject;

enum class MapType { FourDirection = 0, VerticalDirection = 1, Fixed = 2, Zombie = 3 };

/// Puts the level's map into the scene and keeps the arena's rectangle, into which spawning corrects its positions.
/// The battle always uses the fixed arena of the Zombie kind; the three streaming kinds exist beside it.
class MapSystem : public IFightSystem {
 public:
  using IFightSystem::IFightSystem;

  /// Lays out the Zombie map, ends the silent pause of the battle start, and listens to INIT_MAP_RECT.
  void Initialize() override;
  void Release() override;

  /// The two first steps of Initialize again. Nothing calls it.
  void LoadGameMap();
  void SetMapRect(const Rect& rect) { MapRect = rect; }

  /// Zero until the map manager announces it.
  Rect MapRect{};

 private:
  /// For the streaming kinds, from tuning constant 519; the Zombie kind leaves the camera alone.
  void SetCameraOrthographicSize(MapType type);
  /// A "MapManager" object of the kind, with the map as its template. Throws for a type above 3.
  void SetUpMapByType(MapType type);
  /// From the pool of "Prefab/Fight/Map/" and the name, else a new copy; empty when there is no such template.
  Ref<GameObject> GetMapObject(std::string_view mapRes);
};

}  // namespace velmarsk
