#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class RigidBody;

/// The view of an enemy's template under "Prefab/Fight/Enemy0/". Its logic moves it, faces and sorts it, and plays its
/// feedback.
class CommonEnemyBase : public ComponentBase {
 public:
  /// Fetched on the view's first frame, if it has one.
  Ref<RigidBody> _rb;

  TEMPLATE_FIELDS(CommonEnemyBase, ComponentBase, )
};

}  // namespace velmarsk
