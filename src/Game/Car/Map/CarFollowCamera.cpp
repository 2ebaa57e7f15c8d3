#include "Game/Car/Map/CarFollowCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {

void CarFollowCamera::WhenStarted() {
  StartRoutine(FindTarget());
}

Task<> CarFollowCamera::FindTarget() {
  co_await Wait::EndOfFrame();
  target = Scene::Instance().FindWithTag(targetTag);
}

void CarFollowCamera::LateUpdate() {
  const Ref<Camera> camera = Object().GetComponent<Camera>();
  if (!target || !camera) {
    return;
  }
  // Where the camera must stand to show the target at the viewport point; with no smoothing it goes there at once.
  const Vec2 shown = camera->ViewportToWorld(position);
  const Vec2 desired = Vec2(target->Position()) - shown + Vec2(Object().Position());
  Object().SetPosition(Vec3(desired, Object().Position().z));
  velocity = Vec3(0);
}

}  // namespace velmarsk
