#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The health bar inside an enemy's template.
class HpBarEnemyBase : public ComponentBase {
 public:
  /// Scaled in x by the share of health left.
  Ref<GameObject> healthBar;

  TEMPLATE_FIELDS(HpBarEnemyBase, ComponentBase, healthBar)
};

}  // namespace velmarsk
