#pragma once

#include <string>

#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Store/ItemDailyShopBase.h"

namespace velmarsk {

namespace UI::Store {
struct FreeGiftData;
}

/// Fills a cell of the daily shop and sells what it shows. The server settles every purchase: the cell sends the
/// request, and the reply's reward is shown and credited whether or not the cell is still there. The price is taken
/// once the server has accepted the purchase.
class ItemDailyShop : public LogicOf<ItemDailyShopBase> {
 public:
  /// TbDataConfig: the daily gift's reward, then how many are free and how many for an ad each day.
  static constexpr int kDailyGiftConfig = 502;

  /// What the daily gift's cell offers, after the day's counts. A count past its limit is as good as at it.
  static GiftPurchaseType GiftState(const UI::Store::FreeGiftData& gifts);

  void OnBase() override;

  void Init(int id, GiftPurchaseType type);
  void Purchase();
  void Confirm();
  void UpdateState(GiftPurchaseType type);

  /// The item and count shown.
  const ItemPropData& Shown() const { return _shown; }
  const std::string& RedDotKey() const { return _redDotKey; }

 private:
  void ShowReward(int rewardId);
  void LinkRedDot();
  void SendGoods();
  void OnGoodsSold() { UpdateState(GiftPurchaseType::SellOut); }
  void OnGiftCounted();

  ItemPropData _shown;
  /// Of a good: "currency|price".
  std::string _cost;
  std::string _redDotKey;
};

}  // namespace velmarsk
