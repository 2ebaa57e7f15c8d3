#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// One pip in the row that shows a car skill's level.
class ItemCarSkillPointBase : public ComponentBase {
 public:
  Ref<GameObject> Parent;
  Ref<GameObject> On;

  TEMPLATE_FIELDS(ItemCarSkillPointBase, ComponentBase, Parent, On)
};

}  // namespace velmarsk
