/*
 * Shows a purchase with its title, goods and price, and decides whether confirming may go ahead.
 * Init splits the cost, SetData compares the price with what the player owns and keeps the answer
 * in CanBuy, and Confirm reads that flag to run the confirm action or show a warning instead.
 */
#include "Game/UI/Tips/CommonBuyItemPopBase.h"

#include "Core/Text/LocalManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/NodePrice.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

namespace {

/// The currency's picture; a currency without a row shows none, and the dialog is filled all the same.
std::string IconOf(int currencyId, int lastResourceId) {
  // The limit itself still counts as a resource: with 100, id 100 is looked up in TbRes and id 101
  // in TbItem.
  if (currencyId <= lastResourceId) {
    const cfg::Res* resource = Tables().TbRes.GetOrDefault(currencyId);
    return resource ? resource->Icon : "";
  }
  const cfg::Item* item = Tables().TbItem.GetOrDefault(currencyId);
  return item ? item->Icon : "";
}

}  // namespace

void CommonBuyItemPopBase::Init(std::string_view title, const std::optional<ItemPropData>& goods, std::string_view cost,
                                const Action& onCancel, const Action& onConfirm) {
  constexpr int kLastResourceId = 100;
  const std::vector<int> parts = GameTool::ConvertStringTo1DArray1(cost);
  // A cost of "2|50" gives currency 2 and price 50. The check comes before the widgets are
  // touched, so a cost without an amount changes nothing in the dialog.
  if (parts.size() < 2) {
    throw Error("the cost '{}' has no amount", cost);
  }
  const int id = parts[0];
  _titleText->SetText(LocalManager::GetText(title));
  SetPriceIcon(UITools::GetIconSprite(IconOf(id, kLastResourceId)));
  SetData(id, parts[1]);
  _itemProp->SetActive(goods.has_value());
  _itemProp->OnUpdateView(goods);
  OnCancelClick += onCancel;
  OnConfirmClick += onConfirm;
}

void CommonBuyItemPopBase::SetData(int currencyId, int price) {
  const bool isChecked = currencyId == ResourceType::Gold || currencyId == ResourceType::Diamond;
  // Owning exactly the price is enough. The amount is read here and not again in Confirm.
  CanBuy = !isChecked || UserManager::Instance().GetResOrItemAmount(currencyId) >= price;
  SetPriceText(std::to_string(price), CanBuy);
}

void CommonBuyItemPopBase::SetPriceText(std::string_view price, bool isAffordable) {
  _priceText->SetText(NodePrice::PriceText(price, isAffordable));
}

void CommonBuyItemPopBase::SetPriceIcon(AssetPtr<Sprite> sprite) {
  _priceIcon->sprite = std::move(sprite);
}

void CommonBuyItemPopBase::Confirm() {
  CanBuy ? OnConfirmClick() : UITools::ShowResWarning(nullptr, nullptr);
}

}  // namespace velmarsk
