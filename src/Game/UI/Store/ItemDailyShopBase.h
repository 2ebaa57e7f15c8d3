#pragma once

#include <string>

#include "Core/View/ComponentBase.h"
#include "Engine/Assets/Asset.h"
#include "Game/UI/Store/ItemDailyShopData.h"

namespace velmarsk {

class Image;
class ItemPropBase;
class RedDot;
class Sprite;
class Text;
class TextPlus;

/// One cell of the daily shop: the goods, their price or how they are taken, and a discount mark. ItemDailyShop says
/// what it shows.
class ItemDailyShopBase : public ComponentBase {
 public:
  void Init(const ItemDailyShopData& entry) { InitAction(entry.ID, entry.GiftPurchaseType); }

  void SetNameText(std::string_view key) const;
  void SetBg(const AssetPtr<Sprite>& sprite) const;
  /// None hides the discount's picture and text.
  void SetDiscountBg(const AssetPtr<Sprite>& sprite) const;
  void SetPriceText(std::string_view text) const;
  /// Tenths of the price still paid; 0 hides the mark.
  void SetDiscount(int tenths);
  GiftPurchaseType PurchaseType() const { return purchaseType; }
  /// Shows the node of the state. `adsLeft` is for the ad state's label.
  void UpdateState(GiftPurchaseType type, int adsLeft);

  void OnButtonClick() {
    if (OnClick) {
      OnClick();
    }
  }

  /// The red dot's parent in the tree.
  std::string ParentRedDotKey = "StoreDailyShop";
  Ref<TextPlus> nameText;
  Ref<Text> priceText;
  Ref<Text> disCountText;
  Ref<Image> disCountBg;
  Ref<Image> bg;
  Ref<Image> PriceBg;
  Ref<velmarsk::ItemPropBase> ItemProp;
  Ref<GameObject> ad;
  Ref<GameObject> free;
  Ref<GameObject> price;
  Ref<TextPlus> adText;
  Ref<velmarsk::RedDot> RedDot;
  AssetPtr<Sprite> FinishIcon;
  AssetPtr<Sprite> DiamondIcon;
  AssetPtr<Sprite> GoldIcon;

  int ShopID = ItemDailyShopData::kDailyGift;
  Action OnClick;
  GiftPurchaseType purchaseType = GiftPurchaseType::Price;
  ActionOf<int, GiftPurchaseType> InitAction;
  int discount = 0;
  /// The ad label's text key as the template gives it, with {0} for the ads left.
  std::string pattern;

 protected:
  void OnAwake() override;

  TEMPLATE_FIELDS(ItemDailyShopBase, ComponentBase, ParentRedDotKey, nameText, priceText, disCountText, disCountBg, bg,
                  PriceBg, ItemProp, ad, free, price, adText, RedDot, FinishIcon, DiamondIcon, GoldIcon, OnButtonClick)
};

}  // namespace velmarsk
