/*
 * Starts the idle clip once the base skeleton has started.
 */
#include "Game/Fight/Enemy/EnemySkeletonModel.h"

namespace velmarsk {

void EnemySkeletonModel::WhenStarted() {
  BaseSkeleton::WhenStarted();
  PlayIdleAnimation();
}

}  // namespace velmarsk
