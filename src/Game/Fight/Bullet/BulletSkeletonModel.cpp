/*
 * Plays a bullet's in and out clips on its skeleton, with the in type choosing how the in clips
 * follow each other.
 */
#include "Game/Fight/Bullet/BulletSkeletonModel.h"

#include "Engine/Animation/Skeleton.h"

namespace velmarsk {

using FightConst::BattleAnimationTypeEnum;

void BulletSkeletonModel::PlayInAnimation() {
  if (!skeleton || AnimationInNames.empty()) {
    return;
  }
  switch (AnimationInType) {
    case BattleAnimationTypeEnum::PlayOnce:
      skeleton->Play(AnimationInNames[0], false);
      break;
    case BattleAnimationTypeEnum::LoopWait:
      skeleton->Play(AnimationInNames[0], true);
      break;
    // With the names {"a", "b"}, "a" plays once and "b" is queued to loop after it; with "a" alone
    // nothing follows.
    case BattleAnimationTypeEnum::OnceLoopOnce:
      skeleton->Play(AnimationInNames[0], false);
      if (AnimationInNames.size() > 1) {
        skeleton->Queue(AnimationInNames[1], true, 0);
      }
      break;
    default:
      break;
  }
}

bool BulletSkeletonModel::PlayOutAnimation(Action onComplete) {
  if (!skeleton || AnimationOutName.empty()) {
    return false;
  }
  // The skeleton itself takes onComplete, so no battle timer is needed here.
  skeleton->Play(AnimationOutName, false, std::move(onComplete));
  return true;
}

}  // namespace velmarsk
