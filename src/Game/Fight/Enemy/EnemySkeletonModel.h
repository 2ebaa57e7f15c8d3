#pragma once

#include "Game/Fight/View/BaseSkeleton.h"

namespace velmarsk {

/// The figure of a skeletal enemy. It idles from its first frame.
class EnemySkeletonModel : public BaseSkeleton {
 protected:
  void WhenStarted() override;

  TEMPLATE_FIELDS(EnemySkeletonModel, BaseSkeleton, )
};

}  // namespace velmarsk
