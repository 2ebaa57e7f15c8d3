/*
 * Plays the figure's states on top of the base skeleton and idles from the start. Skins and the
 * weapon mount are optional: without a merger or a follower the calls do nothing.
 */
#include "Game/Fight/Role/RoleSkeletonModel.h"

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Common/SkeletalSkinMerger.h"
#include "Game/Fight/Timer/CoroutineManager.h"

namespace velmarsk {
namespace {

constexpr float kHurtFill = 0.5f;
constexpr float kHurtSeconds = 0.1f;

}  // namespace

void RoleSkeletonModel::WhenStarted() {
  BaseSkeleton::WhenStarted();
  PlayIdleAnimation();
}

void RoleSkeletonModel::PlayEatAnimation() {
  if (!skeleton) {
    return;
  }
  PlayAnimation("Attack", false);
  // The idle is queued with the length of "Attack" as its delay, so it takes over when the bite is
  // through.
  AddAnimation("Idle", true, GetSkeletonTime("Attack"));
}

void RoleSkeletonModel::PlayHurtState() {
  SetFillPhase(kHurtFill);
  // The flash ends by a timed task bound to this figure, which sets the fill back to 0.
  CoroutineManager::Instance().AddTask(kHurtSeconds, {this, [this] { SetFillPhase(0); }});
}

void RoleSkeletonModel::UserSkeletalSkin(const std::vector<std::string>& skinNames) {
  if (!skeleton) {
    return;
  }
  // The merger is looked up on the skeleton's own object, not on this component's.
  const Ref<SkeletalSkinMergerBase> mergerView = skeleton->Object().GetComponent<SkeletalSkinMergerBase>();
  if (const Ref<SkeletalSkinMerger> merger = mergerView ? mergerView->UILogic<SkeletalSkinMerger>() : nullptr) {
    merger->UseSkinNames(skinNames);
  }
}

void RoleSkeletonModel::SetBone(std::string_view boneName) {
  if (!boneFollower) {
    return;
  }
  if (!boneFollower->Follow(boneName)) {
    Log::Error("未找到骨骼：{}", boneName);
  }
}

}  // namespace velmarsk
