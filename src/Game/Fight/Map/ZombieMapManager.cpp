#include "Game/Fight/Map/ZombieMapManager.h"

#include <cmath>

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {
namespace {

// The arena lies mostly right of the origin, where the role stands, and the view's left edge is at x = -25.
constexpr float kArenaShift = 50;
constexpr float kViewLeft = -25;
constexpr float kCameraZ = -10;

}  // namespace

void ZombieMapManager::WhenStarted() {
  if (!mapChunkPrefab) {
    return;
  }
  // The first renderer of the template, which stays inactive, is the arena.
  const Ref<SpriteRenderer> ground = mapChunkPrefab->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
  const Rect bounds = ground ? ground->Bounds() : Rect{};
  const float w = bounds.Width();
  const float h = bounds.Height();
  const float x0 = std::ceil(w / 2 - kArenaShift);

  const Ref<GameObject> arena = Instantiate(mapChunkPrefab, Ref<GameObject>(&Object()));
  arena->SetPosition(Vec3(x0, 0, 0));
  arena->SetRotation(mapChunkPrefab->Rotation());
  arena->SetActive(true);

  MapRect = Rect{Vec2(x0 - w / 2, -h / 2), Vec2(x0 + w / 2, h / 2)};
  if (const Ref<Camera> camera = Camera::Main()) {
    camera->halfHeight = h / 2;
    const float aspect = kScreenSize.x / kScreenSize.y;
    camera->Object().SetPosition(Vec3(camera->halfHeight * aspect + kViewLeft, 0, kCameraZ));
  }
  EventCenter::Instance().Emit<Rect>(EventId::INIT_MAP_RECT, MapRect);
}

}  // namespace velmarsk
