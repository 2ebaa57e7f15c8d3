/*
 * Drives one skeleton through guarded calls, so a figure without a skeleton ignores them. Looping
 * states check the clip that plays, while death hands its completion to the skeleton or runs it
 * directly. The starting scale is recorded once and serves as the base for mirroring.
 */
#include "Game/Fight/View/BaseSkeleton.h"

#include <exception>
#include <memory>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

void RunDeathCompletion(const Action& onComplete) {
  try {
    onComplete();
  } catch (const std::exception& error) {
    Log::Error("The end of a death animation failed: {}", error.what());
  }
}

}  // namespace

void BaseSkeleton::WhenStarted() {
  if (!_isSetLocalScale && skeleton) {
    _initLocalScale = skeleton->Object().LocalScale();
    _isSetLocalScale = true;
  }
}

void BaseSkeleton::WhenDisabled() {
  Clear();
}

void BaseSkeleton::PlayIdleAnimation() {
  // The name check lets callers ask every frame without restarting the loop from its beginning.
  if (skeleton && skeleton->ClipName() != "Idle" && skeleton->HasClip("Idle")) {
    skeleton->Play("Idle", true);
  }
}

void BaseSkeleton::PlayRunAnimation() {
  if (skeleton && skeleton->ClipName() != "Run" && skeleton->HasClip("Run")) {
    skeleton->Play("Run", true);
  }
}

void BaseSkeleton::PlayDieAnimation(Action onComplete) {
  if (!skeleton || !skeleton->HasClip("Die")) {
    // Here the completion runs before this method returns, so a caller must be ready for it during
    // the call.
    RunDeathCompletion(onComplete);
    return;
  }
  // Playing replaces the clip before, whose completion is then never called; this one ends once.
  auto done = std::make_shared<bool>(false);
  skeleton->Play("Die", false, {this, [done, onComplete = std::move(onComplete)] {
                                  // The flag is set before the action runs and is shared by copies
                                  // of the callback, so a repeated or nested completion does
                                  // nothing.
                                  if (!std::exchange(*done, true)) {
                                    RunDeathCompletion(onComplete);
                                  }
                                }});
}

void BaseSkeleton::PlayAnimation(std::string_view name, bool loop) {
  if (skeleton && skeleton->HasClip(name)) {
    skeleton->Play(name, loop);
  }
}

void BaseSkeleton::AddAnimation(std::string_view name, bool loop, float delay) {
  if (skeleton && skeleton->HasClip(name)) {
    skeleton->Queue(name, loop, delay);
  }
}

void BaseSkeleton::SetSortLayer(std::string_view layerName) {
  if (skeleton) {
    skeleton->sortingLayer = SortingLayer::Named(layerName);
  }
}

void BaseSkeleton::SetSortOrder(int order) {
  if (skeleton) {
    skeleton->sortingOrder = order;
  }
}

void BaseSkeleton::SetFlip(bool isFlip) {
  if (!skeleton) {
    return;
  }
  // A flip may come before WhenStarted. Whichever is first records the scale; recording again
  // after a flip would take the mirrored scale for the original.
  if (!_isSetLocalScale) {
    _initLocalScale = skeleton->Object().LocalScale();
    _isSetLocalScale = true;
  }
  Vec3 scale = skeleton->Object().LocalScale();
  // Taken from the recorded scale, not by negating the current one: with 0.5 at the start,
  // flipping twice in a row stays at -0.5.
  scale.x = isFlip ? -_initLocalScale.x : _initLocalScale.x;
  skeleton->Object().SetLocalScale(scale);
}

float BaseSkeleton::GetSkeletonTime(std::string_view clipName) const {
  return skeleton ? skeleton->ClipLength(clipName) : 0.0f;
}

void BaseSkeleton::SetFillPhase(float phase) {
  if (skeleton) {
    skeleton->flash = kWhite.WithAlpha(phase);
  }
}

void BaseSkeleton::Clear() {
  if (skeleton) {
    skeleton->Stop();
    skeleton->speed = 1;
  }
}

}  // namespace velmarsk
