#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// The role's health bar, with the number.
class HPBarBase : public ComponentBase {
 public:
  /// Scaled in x by the share of health left.
  Ref<GameObject> healthBar;
  Ref<Text> healthText;

  TEMPLATE_FIELDS(HPBarBase, ComponentBase, healthBar, healthText)
};

}  // namespace velmarsk
