#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk::UI::Store {

/// The row of chests on the store page.
class StoreChestBase : public ComponentBase {
 public:
  Action Init;

  TEMPLATE_FIELDS(StoreChestBase, ComponentBase, )
};

}  // namespace velmarsk::UI::Store
