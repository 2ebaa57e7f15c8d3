#pragma once

#include "Game/UI/Store/StoreExchangeBase.h"

namespace velmarsk {

/// Sells the pack that the template names. The exchange manager grants it; the cell then hides, and tells the node
/// that groups it.
class StoreExchange : public LogicOf<StoreExchangeBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;

  bool IsHide() const;
  void Hide() const;

 private:
  void RefreshRewardContent();
  void RefreshPrice() const;
  void OnBuyButton();

  int _exchangeId = 0;
};

}  // namespace velmarsk
