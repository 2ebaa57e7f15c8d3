#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace velmarsk {

class Skeleton;

/// Keeps its object on a bone of the nearest Skeleton above it: `<BoneFollower name="Gun" bone="hand"/>`. The object
/// moves, turns and mirrors with the bone but keeps its size. Without a bone it stays where it is.
class BoneFollower : public Component {
 public:
  /// Moves to another bone at once. Returns false, and changes nothing, when the skeleton has no such bone.
  [[nodiscard]] bool Follow(std::string_view bone);

 protected:
  void WhenStarted() override;

 private:
  void LateUpdate() override { MoveToBone(); }

  void MoveToBone();

  std::string _bone;
  Ref<Skeleton> _skeleton;
  int _boneIndex = 0;

  TEMPLATE_FIELDS(BoneFollower, Component, _bone)
};

}  // namespace velmarsk
