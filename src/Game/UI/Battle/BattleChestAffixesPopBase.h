#pragma once

#include "Game/UI/Battle/BattleAffixesBase.h"

namespace velmarsk {

/// The list of affixes as it shows at the start of a daily challenge's battle.
class BattleChestAffixesPopBase : public BattleAffixesBase {
 public:
  Ref<GameObject> AffixesLayer;

  TEMPLATE_FIELDS(BattleChestAffixesPopBase, BattleAffixesBase, AffixesLayer)
};

}  // namespace velmarsk
