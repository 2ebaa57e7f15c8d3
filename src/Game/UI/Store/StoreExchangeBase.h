#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ItemPropSimpleBase;
class TextPlus;

/// An offer of one pack of TbExchange for real money, gone once bought.
class StoreExchangeBase : public ComponentBase {
 public:
  void OnBuyButton() { OnBuyButtonAction(); }

  /// Set in the template.
  int ExchangeId = 0;
  std::vector<Ref<ItemPropSimpleBase>> RewardItems;
  Ref<TextPlus> PriceText;
  Action OnBuyButtonAction;

  TEMPLATE_FIELDS(StoreExchangeBase, ComponentBase, ExchangeId, RewardItems, PriceText, OnBuyButton)
};

}  // namespace velmarsk
