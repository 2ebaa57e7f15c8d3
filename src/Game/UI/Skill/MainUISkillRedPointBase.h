#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The red dot of the skills tab.
class MainUISkillRedPointBase : public ComponentBase {
 public:
  Ref<GameObject> RedPoint;

  TEMPLATE_FIELDS(MainUISkillRedPointBase, ComponentBase, RedPoint)
};

}  // namespace velmarsk
