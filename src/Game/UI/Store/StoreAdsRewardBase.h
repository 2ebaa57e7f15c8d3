#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ItemPropSimpleBase;
class TextPlus;

/// The car offer: the next of its rewards for an ad, or all that are left for the price of the pack.
class StoreAdsRewardBase : public ComponentBase {
 public:
  void OnAdButton() { OnAdButtonAction(); }
  void OnBuyButton() { OnBuyButtonAction(); }

  Ref<GameObject> RewardContent;
  std::vector<Ref<ItemPropSimpleBase>> RewardItems;
  Ref<TextPlus> AdTimesText;
  Ref<TextPlus> PriceText;
  Action OnAdButtonAction;
  Action OnBuyButtonAction;

  TEMPLATE_FIELDS(StoreAdsRewardBase, ComponentBase, RewardContent, RewardItems, AdTimesText, PriceText, OnAdButton,
                  OnBuyButton)
};

}  // namespace velmarsk
