#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Fight/View/BaseSkeleton.h"

namespace velmarsk {

class BoneFollower;

/// The skeletal figure of the role's head or body, with the mount that carries the weapons.
class RoleSkeletonModel : public BaseSkeleton {
 public:
  /// "Attack" once, then "Idle" looping.
  void PlayEatAnimation();
  /// White for 0.1 s of game time, paused battle or not.
  void PlayHurtState();
  /// Merges the named skins, when the figure has a skin merger.
  void UserSkeletalSkin(const std::vector<std::string>& skinNames);
  /// The weapon mount follows that bone; a missing bone is logged and changes nothing.
  void SetBone(std::string_view boneName);

  OptionalRef<BoneFollower> boneFollower;

 protected:
  /// Also idles.
  void WhenStarted() override;

  TEMPLATE_FIELDS(RoleSkeletonModel, BaseSkeleton, boneFollower)
};

}  // namespace velmarsk
