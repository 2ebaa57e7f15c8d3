#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class GameObject;

// The three kinds of map that stream chunks of one template round the role. The battle start never chooses them; none
// has a rectangle to announce, and each does its per-frame work from the frame driver's list while it is enabled.

/// Chunks in every direction round the role's chunk, within the distances that cover the camera.
class FourDirectionMapManager : public Component {
 public:
  /// The pool of the chunks: "Prefab/Fight/Map/" and the map's name.
  std::string objName;
  Ref<GameObject> mapChunkPrefab;

 protected:
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  /// Loads the missing chunks round the role's chunk and removes those beyond the distances.
  void OnFrame();

  float _chunkSize = 0;
  int viewColDistance = 0;
  int viewRowDistance = 0;
  /// By chunk coordinate.
  OrderedMap<int64_t, Ref<GameObject>> _chunks;
  int64_t _roleChunk = 0;

  TEMPLATE_FIELDS(FourDirectionMapManager, Component, )
};

/// A column of seven chunks at x 0; the far one moves to the near end when the role changes row.
class VerticalDirectionMapManager : public Component {
 public:
  static constexpr int viewDistance = 3;

  std::string objName;
  Ref<GameObject> mapChunkPrefab;

 protected:
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void OnFrame();

  float _chunkSize = 0;
  std::vector<Ref<GameObject>> _chunks;
  int _roleRow = 0;

  TEMPLATE_FIELDS(VerticalDirectionMapManager, Component, )
};

/// One chunk at the role's chunk coordinate, with a crowd-avoidance wall round it.
class FixedMapManager : public Component {
 public:
  /// The size of a chunk in world units.
  static constexpr float kChunkSize = 20.48f;

  std::string objName;
  Ref<GameObject> mapChunkPrefab;

 protected:
  void WhenStarted() override;

  TEMPLATE_FIELDS(FixedMapManager, Component, )
};

}  // namespace velmarsk
