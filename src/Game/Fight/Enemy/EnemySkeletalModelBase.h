#pragma once

#include "Game/Fight/Enemy/CommonEnemyBase.h"

namespace velmarsk {

class EnemySkeletonModel;
class GameObject;

/// The view of a skeletal enemy.
class EnemySkeletalModelBase : public CommonEnemyBase {
 public:
  Ref<EnemySkeletonModel> skeletonModel;
  /// Where hits land; the view's own object when it is not set.
  OptionalRef<GameObject> hitPointTransForm;

  TEMPLATE_FIELDS(EnemySkeletalModelBase, CommonEnemyBase, skeletonModel, hitPointTransForm)
};

}  // namespace velmarsk
