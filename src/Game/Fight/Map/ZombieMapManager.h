#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class GameObject;

/// Lays out the battle's fixed arena: one copy of the map, the camera sized to the map's height with the view's left
/// edge at x = -25, and the arena's rectangle announced with INIT_MAP_RECT. It starts a frame after the battle.
class ZombieMapManager : public Component {
 public:
  /// The map object to copy; it stays inactive.
  Ref<GameObject> mapChunkPrefab;
  Rect MapRect{};

 protected:
  void WhenStarted() override;

  TEMPLATE_FIELDS(ZombieMapManager, Component, )
};

}  // namespace velmarsk
