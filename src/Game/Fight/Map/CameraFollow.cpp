/*
 * Records the camera's offset from the player and its view size once, at start.
 */
#include "Game/Fight/Map/CameraFollow.h"

#include "Engine/Base/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void CameraFollow::WhenStarted() {
  if (!player) {
    return;
  }
  distance = Object().Position() - player->Position();
  _camera = Object().GetComponentInChildren<Camera>();
  if (_camera) {
    const float size = _camera->halfHeight;
    // A half height of 5 on a screen twice as wide as high gives 20 by 10.
    _cameraWorldBound = Vec2(2 * size * kScreenSize.x / kScreenSize.y, 2 * size);
  }
}

}  // namespace velmarsk
