/*
 * Looks a bone up by name once, then on each LateUpdate converts its world transform into the
 * parent's space, since only local values are set.
 */
#include "Engine/Animation/BoneFollower.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

bool BoneFollower::Follow(std::string_view bone) {
  // The search starts at the parent, so a Skeleton on this very object is not considered.
  const Ref<Skeleton> skeleton = Object().Parent() ? Object().Parent()->GetComponentInParent<Skeleton>() : nullptr;
  const std::optional<int> index = skeleton ? skeleton->GetRig().FindBone(bone) : std::nullopt;
  if (!index) {
    return false;
  }
  _bone = bone;
  _skeleton = skeleton;
  _boneIndex = *index;
  MoveToBone();
  return true;
}

void BoneFollower::WhenStarted() {
  if (!_bone.empty() && !Follow(_bone)) {
    throw Error("no skeleton above it has a bone '{}'", _bone);
  }
}

void BoneFollower::MoveToBone() {
  GameObject& object = Object();
  if (!_skeleton || !object.Parent()) {
    return;
  }
  const Affine local = object.Parent()->LocalToWorld().Inverse() * _skeleton->BoneToWorld(_boneIndex);
  object.SetLocalPosition(local.origin);
  object.SetLocalRotation(AngleOf(local.x));
  // Mirrored in y, so that the object's x still points along the bone's.
  Vec3 scale = object.LocalScale();
  // Taking the absolute value first keeps repeated calls from flipping back and forth: when
  // mirrored, a y of 2 becomes -2 and stays -2.
  scale.y = local.Determinant() < 0 ? -std::abs(scale.y) : std::abs(scale.y);
  object.SetLocalScale(scale);
}

}  // namespace velmarsk
