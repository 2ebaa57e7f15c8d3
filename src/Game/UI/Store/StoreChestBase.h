#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Store/ChestBase.h"

namespace velmarsk::UI::Store {

/// The store's row of two chests: the normal chest first, then the advanced one. The store page calls `Init` once its
/// data has come.
class StoreChestBase : public ComponentBase {
 public:
  std::vector<Ref<ChestBase>> Chests;
  Action Init;

  TEMPLATE_FIELDS(StoreChestBase, ComponentBase, Chests)
};

}  // namespace velmarsk::UI::Store
