#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The red point on the main screen's equipment tab.
class MainUIEquipRedPointBase : public ComponentBase {
 public:
  Ref<GameObject> RedPoint;

  TEMPLATE_FIELDS(MainUIEquipRedPointBase, ComponentBase, RedPoint)
};

}  // namespace velmarsk
