#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Animator;

/// The arena's wall, which shakes whenever the role's health changes.
class WallBase : public ComponentBase {
 public:
  /// Has the states "Wall_Idle" and "Wall_Hit".
  Ref<Animator> animator;

  TEMPLATE_FIELDS(WallBase, ComponentBase, animator)
};

}  // namespace velmarsk
