#pragma once

#include "Game/UI/Store/StoreDailyShopBase.h"

namespace velmarsk {

/// Keeps the daily shop's countdown to the restock, from the server's clock once a second. It stops at 0; the next
/// login brings the new goods.
class StoreDailyShop : public LogicOf<StoreDailyShopBase> {
 public:
  void OnEnabled() override;
  void OnStart() override;

  void Tick() const;
};

}  // namespace velmarsk
