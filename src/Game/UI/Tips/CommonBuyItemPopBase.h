#pragma once

#include <optional>
#include <string_view>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

/// Asks whether to buy something at a price. Confirming leaves it open: whoever opened it closes it.
class CommonBuyItemPopBase : public BaseUI {
 public:
  /// `cost` is "currency id|price".
  void Init(std::string_view title, const std::optional<ItemPropData>& goods, std::string_view cost,
            const Action& onCancel, const Action& onConfirm);
  /// Only gold and diamonds are checked; any other currency counts as affordable.
  void SetData(int currencyId, int price);
  void SetPriceText(std::string_view price, bool isAffordable);
  void SetPriceIcon(AssetPtr<Sprite> sprite);

  void Cancel() { OnCancelClick(); }
  void Confirm();

  bool CanBuy = false;
  Action OnCancelClick;
  Action OnConfirmClick;

 private:
  Ref<ItemPropBase> _itemProp;
  Ref<Image> _priceIcon;
  Ref<Text> _priceText;
  Ref<Text> _titleText;

  TEMPLATE_FIELDS(CommonBuyItemPopBase, BaseUI, _itemProp, _priceIcon, _priceText, _titleText, Cancel, Confirm)
};

}  // namespace velmarsk
