/*
 * Draws one cell of the daily shop from the values it is handed. The setters fill texts and
 * pictures, while UpdateState picks which of the ad, free and price nodes is active. Order matters
 * in two places: SetDiscount can hide the picture that SetDiscountBg turned on, and UpdateState
 * can replace the price picture.
 */
#include "Game/UI/Store/ItemDailyShopBase.h"

#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void ItemDailyShopBase::OnAwake() {
  // The template's key is kept so that UpdateState can pass it anew with each ad count.
  pattern = adText->Key;
  ComponentBase::OnAwake();
}

void ItemDailyShopBase::SetNameText(std::string_view key) const {
  nameText->SetText(key);
}

void ItemDailyShopBase::SetBg(const AssetPtr<Sprite>& sprite) const {
  // The gift has none, and shows the card's own look.
  bg->Object().SetActive(sprite != nullptr);
  bg->sprite = sprite;
}

void ItemDailyShopBase::SetDiscountBg(const AssetPtr<Sprite>& sprite) const {
  disCountBg->Object().SetActive(sprite != nullptr);
  disCountBg->sprite = sprite;
}

void ItemDailyShopBase::SetPriceText(std::string_view text) const {
  priceText->SetText(std::string(text));
}

void ItemDailyShopBase::SetDiscount(int tenths) {
  discount = tenths;
  disCountText->Object().SetActive(tenths != 0);
  if (tenths == 0) {
    disCountBg->Object().SetActive(false);
    return;
  }
  const std::string language = LocalManager::Instance().Language();
  if (language.empty() || language == "zh_cn") {
    disCountText->SetText(fmt::format("{}\n折", tenths));
  } else {
    // Tenths still paid turn into percent taken off: 8 gives 20% here and 8折 above.
    disCountText->SetText(fmt::format("{}%\nOFF", 100 - 10 * tenths));
  }
}

void ItemDailyShopBase::UpdateState(GiftPurchaseType type, int adsLeft) {
  purchaseType = type;
  ad->SetActive(type == GiftPurchaseType::AD);
  free->SetActive(type == GiftPurchaseType::Free);
  // A sold-out cell keeps the price node, with the finish picture in place of currency and amount.
  price->SetActive(type == GiftPurchaseType::Price || type == GiftPurchaseType::SellOut);
  if (type == GiftPurchaseType::AD) {
    adText->SetText(pattern, adsLeft);
  }
  if (type == GiftPurchaseType::SellOut) {
    priceText->Object().SetActive(false);
    PriceBg->sprite = FinishIcon;
  } else {
    priceText->Object().SetActive(true);
  }
}

}  // namespace velmarsk
