#pragma once

#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

/// The view of a pickup's template under "Prefab/Fight/Element/", which has a circle collider on the layer "Map". It
/// binds nothing.
class DropElementBase : public BattleComponentBase {
  TEMPLATE_FIELDS(DropElementBase, BattleComponentBase, )
};

}  // namespace velmarsk
