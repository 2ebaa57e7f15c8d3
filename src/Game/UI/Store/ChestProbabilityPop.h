#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Task.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/ChestProbabilityPopBase.h"

namespace velmarsk {

/// One tier of a chest's odds, as its row of TbShopChest gives it.
struct ChestOddsTier {
  std::string titleKey;
  /// "12.50%".
  std::string chance;
  bool pro = false;
  /// Each with count 1, in the reward's order.
  std::vector<ItemPropData> items;
};

/// Lists a chest's reward tiers with their chances. Parameter 0 is the chest's row.
class ChestProbabilityPop : public LogicOf<ChestProbabilityPopBase> {
 public:
  void OnStart() override;
  void Close() override;

  Task<> Init(int id);

  /// The tiers of a chest's row. A tier that does not read is logged and left out.
  static std::vector<ChestOddsTier> TiersOf(int id);
};

}  // namespace velmarsk
