#pragma once

#include <string>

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
  /// The effect under "Prefab/Fight/Effect/" that plays where it falls, with its splat and its cry; none when empty.
  std::string dieEffect;

  TEMPLATE_FIELDS(EnemySkeletalModelBase, CommonEnemyBase, skeletonModel, hitPointTransForm, dieEffect)
};

}  // namespace velmarsk
