#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The red point on the main screen's talent tab.
class MainUITalentRedPointBase : public ComponentBase {
 public:
  Ref<GameObject> RedPoint;

  TEMPLATE_FIELDS(MainUITalentRedPointBase, ComponentBase, RedPoint)
};

}  // namespace velmarsk
