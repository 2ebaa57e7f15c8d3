#pragma once

#include "Core/MonoSingleton.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class BoxCollider;
class Camera;
class GameObject;

/// Sits on the battle camera with the role as its target and records the camera's offset and the size of its view. It
/// does not move the camera.
class CameraFollow : public MonoSingleton<CameraFollow> {
 public:
  Ref<GameObject> player;
  /// Keeps the view inside, for a streaming map; none for the arena.
  Ref<BoxCollider> Confine;
  bool FollowX = false;
  bool FollowY = false;

 protected:
  /// With a player: the offset, the camera and the view's size in world units.
  void WhenStarted() override;

 private:
  Ref<Camera> _camera;
  Vec2 _cameraWorldBound{0};
  /// The camera's position less the player's.
  Vec3 distance{0};

  TEMPLATE_FIELDS(CameraFollow, Component, )
};

}  // namespace velmarsk
