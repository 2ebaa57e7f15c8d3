#pragma once

#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Skeleton;

/// The hand that shows a new player how to steer, over the first battle's start.
class GuideFirstWarTipBase : public ComponentBase {
 public:
  Ref<velmarsk::Skeleton> SkeletonAnimation;
  /// Shown once the tip is gone: the hint about experience.
  Ref<GameObject> ExpGuid;
  /// The clip of SkeletonAnimation that loops while the tip shows.
  std::string StartAnimation;

  TEMPLATE_FIELDS(GuideFirstWarTipBase, ComponentBase, SkeletonAnimation, ExpGuid, StartAnimation)
};

/// The bubble that tells a new player to gather experience.
class GuideFirstWarBubbleBase : public ComponentBase {
  TEMPLATE_FIELDS(GuideFirstWarBubbleBase, ComponentBase, )
};

}  // namespace velmarsk
