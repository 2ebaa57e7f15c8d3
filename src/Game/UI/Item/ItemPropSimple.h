#pragma once

#include <vector>

#include "Game/UI/Item/ItemPropSimpleBase.h"

namespace velmarsk {

/// Fills simple item cells from the tables.
class ItemPropSimple : public LogicOf<ItemPropSimpleBase> {
 public:
  /// Shows a row of TbReward, items before resources. The list grows by copies of its first cell, and the cells left
  /// over are hidden. Their parent must be active.
  static void FillItemPropSimple(std::vector<Ref<ItemPropSimpleBase>>& views, int rewardId);

  /// An id without a row hides the cell.
  void RefreshItem(int id, int number);
};

}  // namespace velmarsk
