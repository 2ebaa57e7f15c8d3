#pragma once

#include <string>
#include <vector>

#include "Game/Fight/FightConst.h"
#include "Game/Fight/View/BaseSkeleton.h"

namespace velmarsk {

/// The skeletal body of a bullet, and the names of its in and out clips.
class BulletSkeletonModel : public BaseSkeleton {
 public:
  /// Once, looping, or the first once and then the second looping.
  void PlayInAnimation();
  /// False without a figure or an out name; `onComplete` runs at the clip's end.
  bool PlayOutAnimation(Action onComplete = {});

  std::vector<std::string> AnimationInNames;
  FightConst::BattleAnimationTypeEnum AnimationInType{};
  std::string AnimationOutName;

  TEMPLATE_FIELDS(BulletSkeletonModel, BaseSkeleton, )
};

}  // namespace velmarsk
