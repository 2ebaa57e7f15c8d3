#pragma once

#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Battle/RewardItem.h"

namespace velmarsk {

/// The window that lists the affixes of a daily challenge.
class BattleAffixesBase : public BaseUI {
 public:
  void Init(const std::vector<ItemInfo>& affixes) const { OnInit(affixes); }

  /// Switched off; the rows are copies of it.
  Ref<RewardItem> ItemPrefab;
  ActionOf<const std::vector<ItemInfo>&> OnInit;

  TEMPLATE_FIELDS(BattleAffixesBase, BaseUI, ItemPrefab)
};

}  // namespace velmarsk
