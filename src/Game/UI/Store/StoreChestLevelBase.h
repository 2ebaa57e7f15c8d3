#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk::UI::Store {

/// The top chest's section of the store page.
class StoreChestLevelBase : public ComponentBase {
 public:
  Action Init;

  TEMPLATE_FIELDS(StoreChestLevelBase, ComponentBase, )
};

}  // namespace velmarsk::UI::Store
