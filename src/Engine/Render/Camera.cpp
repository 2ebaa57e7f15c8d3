/*
 * Keeps cameras in the order they were enabled and maps points between the world, the screen and
 * the viewport. Each mapping rests on WorldToScreen, so a change there alters them all.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Base/Host.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

struct EnabledCameras {
  std::vector<Ref<Camera>> inOrder;
};

}  // namespace

Ref<Camera> Camera::Main() {
  std::vector<Ref<Camera>>& cameras = Registry::Get<EnabledCameras>().inOrder;
  // Cameras that have stopped or are gone leave the list here, when the main one is next asked
  // for.
  std::erase_if(cameras, [](Ref<Camera> camera) { return !camera || !camera->IsRunning(); });
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::WhenEnabled() {
  Registry::Get<EnabledCameras>().inOrder.emplace_back(this);
}

Affine Camera::WorldToScreen() const {
  const Affine view = Affine::From(Object().Position(), Object().Rotation(), Vec2(1));
  // With a halfHeight of 13.5, a point 13.5 units above an unturned camera lands on the screen's
  // top edge.
  return Affine::From(kScreenSize / 2.0f, 0, Vec2(kScreenSize.y / 2 / halfHeight)) * view.Inverse();
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  return WorldToScreen(world) / kScreenSize;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  return ScreenToWorld(viewport * kScreenSize);
}

Rect Camera::View() const {
  return WorldToScreen().Inverse().Bounds({Vec2(0), kScreenSize});
}

}  // namespace velmarsk
