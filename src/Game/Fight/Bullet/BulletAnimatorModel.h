#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Action.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/View/BaseAnimator.h"

namespace velmarsk {

class Animator;

/// The keyframe body of a bullet, and the names of its in and out states.
class BulletAnimatorModel : public BaseAnimator {
 public:
  /// The state of the first in name.
  void PlayInAnimation();
  /// False without an animator or an out name; `onComplete` runs, on the battle's clock, once the state has played.
  bool PlayOutAnimation(Action onComplete = {});

  OptionalRef<Animator> curAnimator;
  std::vector<std::string> AnimationInNames;
  FightConst::BattleAnimationTypeEnum AnimationInType{};
  std::string AnimationOutName;

  TEMPLATE_FIELDS(BulletAnimatorModel, BaseAnimator, curAnimator)
};

}  // namespace velmarsk
