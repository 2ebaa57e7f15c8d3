#pragma once

#include <memory>
#include <typeindex>

#include "Core/View/ComponentLogic.h"

namespace velmarsk {

/// Which logic goes with which view. Classes are matched exactly: a derived view does not get its base's logic.
class PrefabBase {
 public:
  using LogicFactory = std::unique_ptr<ComponentLogic> (*)();

  /// Throws when the view has a logic already.
  static void Add(std::type_index uiBase, LogicFactory uiComplete);
  /// Null for a view without a logic.
  static LogicFactory Get(std::type_index uiBase);
};

}  // namespace velmarsk
