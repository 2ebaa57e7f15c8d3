#pragma once

#include <string_view>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Skeleton;

/// What the battle's skeletal figures share: enemies, bullets, the role and the car. The engine's Skeleton plays one
/// clip at a time, with a queue, and draws itself; its flash colour is the white of a hit.
class BaseSkeleton : public Component {
 public:
  /// "Idle", looping, unless it plays already.
  void PlayIdleAnimation();
  /// "Run", looping, unless it plays already or the figure has none.
  void PlayRunAnimation();
  /// "Die" once, then `onComplete`; at once without a "Die" clip. What `onComplete` throws is logged.
  void PlayDieAnimation(Action onComplete);
  void PlayAnimation(std::string_view name, bool loop);
  /// Queued after the current clip, or `delay` seconds after it began.
  void AddAnimation(std::string_view name, bool loop, float delay);
  void SetSortLayer(std::string_view layerName);
  void SetSortOrder(int order);
  /// Mirrors the figure in x from the scale it had at start.
  void SetFlip(bool isFlip);
  /// 0 for a missing clip.
  float GetSkeletonTime(std::string_view clipName) const;
  /// The white of a hit, from 0 (none) to 1.
  void SetFillPhase(float phase);
  /// All clips off, the setup pose, speed 1.
  void Clear();

  OptionalRef<Skeleton> skeleton;

 protected:
  /// Remembers the figure's scale.
  void WhenStarted() override;
  /// Clear.
  void WhenDisabled() override;
  virtual void HandleSkeletalEvent(std::string_view /*eventName*/) {}
  virtual void HandleSkeletalComplete() {}

  Vec3 _initLocalScale{1};
  bool _isSetLocalScale = false;

  TEMPLATE_FIELDS(BaseSkeleton, Component, skeleton)
};

}  // namespace velmarsk
