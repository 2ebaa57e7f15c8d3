#pragma once

#include "Core/View/ComponentLogic.h"
#include "Game/UI/Store/ItemGemShopBase.h"

namespace velmarsk {

/// The gem shop's section of the store page. It hears of the server's gem pack list, which its cells have no use for:
/// they show the exchange table and the player's own purchases (ItemGemShop).
class StoreGemShop : public LogicOf<StoreGemShopBase> {
 public:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void OnGemGiftInfoUpdate() {}
};

}  // namespace velmarsk
