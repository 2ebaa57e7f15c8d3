#pragma once

#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Image;
class Skeleton;
class Text;
class TextPlus;

}  // namespace velmarsk

namespace velmarsk::UI::Store {

/// The store's top chest: a single pull and a ten pull, by keys or diamonds, and the openings left in its short and
/// long guarantee cycles. The store page calls `Init` once its data has come.
class StoreChestLevelBase : public ComponentBase {
 public:
  void OnSinglePullClick() { SinglePull(); }
  void OnTenPullClick() { TenPull(); }
  void Init() { InitAction(); }
  /// `id` is the chest's row, which the odds window lists.
  void ShowDesc(int id) { OnShowDesc(id); }
  void SetNormalText(int remainTimes);
  void SetAdvanceText(int remainTimes);

  int NormalGuaranteeCount() const { return _normalGuaranteeCount; }
  int AdvanceGuaranteeCount() const { return _advanceGuaranteeCount; }
  /// These show the openings left; 0 or less means a cycle has just ended, which shows whole.
  void SetNormalGuaranteeCount(int value);
  void SetAdvanceGuaranteeCount(int value);
  void OnSetNormalGuaranteeCount(int value) { SetNormalGuaranteeCount(value); }
  void OnSetAdvanceGuaranteeCount(int value) { SetAdvanceGuaranteeCount(value); }

  Ref<TextPlus> _normalText;
  Ref<TextPlus> _advanceText;
  Ref<Text> normalPriceText;
  Ref<Text> advancePriceText;
  Ref<Image> normalPriceIcon;
  Ref<Image> advancePriceIcon;
  std::string _skeletalSkin;
  OptionalRef<velmarsk::Skeleton> _skeletonGraphic;
  int NormalMaxGuaranteeCount = 0;
  int AdvanceMaxGuaranteeCount = 0;
  std::string CostStr;
  std::string CostTenStr;
  std::string PriceStr;
  std::string PriceTenStr;

  Action SinglePull;
  Action TenPull;
  Action InitAction;
  ActionOf<int> OnShowDesc;

 private:
  int _normalGuaranteeCount = 0;
  int _advanceGuaranteeCount = 0;

  TEMPLATE_FIELDS(StoreChestLevelBase, ComponentBase, _normalText, _advanceText, normalPriceText, advancePriceText,
                  normalPriceIcon, advancePriceIcon, _skeletalSkin, _skeletonGraphic, OnSinglePullClick, OnTenPullClick,
                  ShowDesc)
};

}  // namespace velmarsk::UI::Store
