#pragma once

#include <string_view>

#include "Game/Fight/View/BaseSkeleton.h"

namespace velmarsk {

class BoneFollower;

/// The figure of a run's car, which keeps its gun on a bone and recoils as it fires.
class CarSkeletonModel : public BaseSkeleton {
 public:
  /// Puts the gun on that bone; a bone the figure lacks is logged and leaves the gun where it is.
  void SetBone(std::string_view name);
  /// "Attack" once, then "Idle" for good.
  void PlayAttackAnimation();

  OptionalRef<BoneFollower> boneFollower;

  TEMPLATE_FIELDS(CarSkeletonModel, BaseSkeleton, boneFollower)
};

}  // namespace velmarsk
