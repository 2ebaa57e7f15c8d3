#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class GameObject;
class RigidBody;
class Skeleton;

/// Turns a skeletal figure into a ragdoll: a body for each bone from `startingBoneName` down, joined to its parent's by
/// a hinge that bends `rotationLimit` degrees each way and tears under a hard pull, every one bleeding. After the clip
/// has posed the figure each frame, the bones take their bodies' places, blended by `mix`.
///
/// A bone's collider is a box as long as the bone and `thickness` wide, or a ball for a bone without a length. The
/// bodies of one ragdoll never meet each other.
class SkeletonRagdoll2DWithEffect : public Component {
 public:
  struct BoneFlipEntry {
    bool flipX = false;
    bool flipY = false;
  };

  void Apply();
  /// Back to the clip: the bodies go.
  void Remove();
  /// Blends `mix` to `target` over `duration` seconds, easing in and out.
  void SmoothMix(float target, float duration);
  /// Moves the figure and every body there at once.
  void SetSkeletonPosition(Vec3 position);

  /// Null for a bone without a body.
  RigidBody* GetRigidBody(std::string_view boneName) const;
  std::vector<Ref<RigidBody>> RigidBodyArray() const;
  /// Where the figure would stand, judged by its hips.
  Vec3 EstimatedSkeletonPosition() const;

  bool IsActive() const { return _isActive; }
  /// Bone index to the object of its body.
  const std::map<int, Ref<GameObject>>& BoneTable() const { return boneTable; }

  /// The figure; without one, the first below this object.
  OptionalRef<Skeleton> skeleton;
  std::string startingBoneName;
  /// These bones and their children keep to the clip.
  std::vector<std::string> stopBoneNames;
  bool applyOnStart = false;
  /// The figures here have no inverse kinematics or other constraints, so these two change nothing.
  bool disableIK = true;
  bool disableOtherConstraints = false;
  bool pinStartBone = false;
  float gravityScale = 1;
  /// World units.
  float thickness = 0.125f;
  /// Degrees each way.
  float rotationLimit = 20;
  float rootMass = 20;
  float massFalloffFactor = 0.4f;
  Layer colliderLayer;
  /// 0 shows the clip, 1 the bodies.
  float mix = 1;
  /// Copied onto every jointed bone.
  OptionalRef<GameObject> bloodParticleSystemGO;
  /// Takes each bone's angle as its body's turn less its parent's, mirrored where the bone was mirrored when the
  /// ragdoll took over, rather than through the parent's space. It ignores a parent's uneven scale.
  bool oldRagdollBehaviour = false;

  /// The body of the start bone.
  Ref<RigidBody> RootRigidbody;
  int StartingBone = 0;

  /// Pull at which a hinge tears.
  static constexpr float kBreakForce = 10000;

 protected:
  void WhenStarted() override;
  void LateUpdate() override;

 private:
  void RecursivelyCreateBoneProxies(int bone);
  void AddBoneColliders(GameObject& body, int bone, float length) const;
  Task<> ApplyNextFrame();
  Task<> BlendMix(float from, float target, float duration);
  /// Writes each bone from its body.
  void UpdateSkeletalSkeleton();

  std::map<int, Ref<GameObject>> boneTable;
  std::map<int, BoneFlipEntry> boneFlipTable;
  Ref<GameObject> ragdollRoot;
  Vec2 rootOffset{0};
  bool _isActive = false;
  Lifetime _blend;

  TEMPLATE_FIELDS(SkeletonRagdoll2DWithEffect, Component, skeleton, startingBoneName, stopBoneNames, applyOnStart,
                  disableIK, disableOtherConstraints, pinStartBone, gravityScale, thickness, rotationLimit, rootMass,
                  massFalloffFactor, colliderLayer, mix, bloodParticleSystemGO, oldRagdollBehaviour)
};

}  // namespace velmarsk
