/*
 * Sets the bone that the gun follows and plays the firing clips, doing nothing where the follower
 * or the skeleton is absent.
 */
#include "Game/Car/Weapon/CarSkeletonModel.h"

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"

namespace velmarsk {
namespace {

constexpr std::string_view kAttack = "Attack";
constexpr std::string_view kIdle = "Idle";

}  // namespace

void CarSkeletonModel::SetBone(std::string_view name) {
  if (!boneFollower) {
    return;
  }
  if (!boneFollower->Follow(name)) {
    Log::Error("未找到骨骼：{}", name);
  }
}

void CarSkeletonModel::PlayAttackAnimation() {
  if (!skeleton) {
    return;
  }
  PlayAnimation(kAttack, false);
  // Idle is queued with the attack clip's time, so that the recoil plays out first.
  AddAnimation(kIdle, true, GetSkeletonTime(kAttack));
}

}  // namespace velmarsk
