/*
 * Plays a bullet's in and out states by name on its animator and times the end of the out state
 * with a battle timer.
 */
#include "Game/Fight/Bullet/BulletAnimatorModel.h"

#include "Engine/Animation/Animator.h"
#include "Game/Fight/Timer/FightTimerManager.h"

namespace velmarsk {

void BulletAnimatorModel::PlayInAnimation() {
  if (curAnimator && !AnimationInNames.empty()) {
    curAnimator->Play(AnimationInNames.front());
  }
}

bool BulletAnimatorModel::PlayOutAnimation(Action onComplete) {
  if (!curAnimator || AnimationOutName.empty()) {
    return false;
  }
  curAnimator->Play(AnimationOutName);
  if (onComplete) {
    // A state the animator lacks counts as 0 seconds long, so onComplete is still registered.
    const float length = curAnimator->HasState(AnimationOutName) ? curAnimator->ClipLength(AnimationOutName) : 0.0f;
    FightTimerManager::Register(length, std::move(onComplete), 1);
  }
  return true;
}

}  // namespace velmarsk
