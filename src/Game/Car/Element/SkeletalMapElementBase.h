#pragma once

#include <string_view>
#include <vector>

#include "Game/Car/Element/MapElementBase.h"

namespace velmarsk {

class Collider;
class RigidBody;
class Skeleton;
class SkeletonRagdoll2DWithEffect;

/// A zombie of the road: a figure that shuffles towards the car's start in the stepping part of its walk, and turns
/// into a ragdoll at the first hit. Its body is dynamic and light, so that the car feels the blow but drives on.
class SkeletalMapElementBase : public MapElementBase {
 public:
  /// "walk", looping, at `walkAnimationSpeed`.
  void DoMove();
  /// One fixed step towards `direction`, facing that way, while the zombie still has its body.
  void MoveUpdateDir(Vec2 direction);
  /// The hit colliders go.
  void StartFracture();
  void HandleEvent(std::string_view eventName);

  /// The part whose collider the bullets hit.
  Ref<GameObject> bulletTriggerGameObject;
  Ref<SkeletonRagdoll2DWithEffect> skeletonRagdoll;
  /// Its own colliders, which the ragdoll replaces.
  std::vector<Ref<Collider>> colliders;
  /// Destroyed when it dies.
  OptionalRef<RigidBody> rb;
  Ref<Skeleton> skeletonAnimation;
  float walkAnimationSpeed = 1;
  /// Units a second.
  float walkSpeed = 1;
  bool roarSoundPlayed = false;
  ActionOf<std::string_view> OnSkeletalEventCallBackAction;
  /// Where bullets aim.
  Ref<GameObject> hitTransform;

 protected:
  /// The body's weight sits low, so that the zombie stays on its feet, and the ragdoll's hips weigh the same.
  void OnAwake() override;
  void OnDestroyed() override;

  TEMPLATE_FIELDS(SkeletalMapElementBase, MapElementBase, bulletTriggerGameObject, skeletonRagdoll, colliders, rb,
                  skeletonAnimation, walkAnimationSpeed, walkSpeed, hitTransform)
};

}  // namespace velmarsk
