#pragma once

#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

/// The view of a weapon's node. It binds nothing; its logic searches targets and runs the cooldown.
class CommonWeaponBase : public BattleComponentBase {
  TEMPLATE_FIELDS(CommonWeaponBase, BattleComponentBase, )
};

}  // namespace velmarsk
