#pragma once

#include "Game/UI/Battle/BattleAffixes.h"
#include "Game/UI/Battle/BattleChestAffixesPopBase.h"

namespace velmarsk {

/// Tells the player a battle's affixes while that battle waits.
class BattleChestAffixesPop : public LogicOf<BattleChestAffixesPopBase, BattleAffixes> {
 public:
  static void ShowAffixesInfos(int battleId, int diff, Action closeCallBack);

 protected:
  Ref<GameObject> RowParent() const override { return _view->AffixesLayer; }
};

}  // namespace velmarsk
