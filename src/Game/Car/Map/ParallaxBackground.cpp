/*
 * Moves scenery by a share of the camera's movement, either as a row of layers that repeat
 * sideways or as a single object. Both components work out the place from the camera's current
 * position and a start noted in WhenStarted, so no rounding builds up from adding small steps.
 */
#include "Game/Car/Map/ParallaxBackground.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void ParallaxBackground::WhenStarted() {
  const Ref<Camera> camera = Camera::Main();
  _camera = camera ? Ref<GameObject>(camera->Object()) : nullptr;
  if (Layer_Objects.empty() || !_camera) {
    return;
  }
  GameObject& first = *Layer_Objects.front();
  sizeX = first.LocalScale().x;
  const Ref<SpriteRenderer> picture = first.GetComponentInChildren<SpriteRenderer>();
  // With no picture the width is 0, so the starts below never shift and the layers do not repeat.
  boundSizeX = picture ? picture->Bounds().Width() : 0;
  startPos.assign(Layer_Objects.size(), _camera->Position().x);
  startPosY.assign(Layer_Objects.size(), _camera->Position().y);
}

void ParallaxBackground::LateUpdate() {
  if (!_camera) {
    return;
  }
  const Vec3 camera = _camera->Position();
  const float width = boundSizeX * sizeX;
  for (size_t i = 0; i < Layer_Objects.size() && i < startPos.size(); ++i) {
    const float speed = i < Layer_Speed.size() ? Layer_Speed[i] : 0;
    if (Layer_Objects[i]) {
      Layer_Objects[i]->SetPosition(Vec3(camera.x * speed + startPos[i], camera.y + startPosY[i], 0));
    }
    // With speed 0.75, width 20 and start 0, a camera at 84 has passed the layer by 21, so the
    // start becomes 20. The layer was already placed above, so the jump shows in the next frame.
    const float travelled = camera.x * (1 - speed);
    if (travelled > startPos[i] + width) {
      startPos[i] += width;
    } else if (travelled < startPos[i] - width) {
      startPos[i] -= width;
    }
  }
}

void Parallax::WhenStarted() {
  startPosition = Vec2(Object().Position());
}

void Parallax::LateUpdate() {
  if (!cameraTransform) {
    return;
  }
  const Vec3 camera = cameraTransform->Position();
  Object().SetPosition(
      Vec3(startPosition.x + camera.x * speed + offset.x, startPosition.y + camera.y * parallaxFactorY + offset.y, 0));
}

}  // namespace velmarsk
