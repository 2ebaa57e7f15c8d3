#pragma once

#include <cstdint>
#include <string>

#include "Core/Json/Json.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// A gift pack as the server describes it.
struct PayGiftPack {
  /// The exchange id.
  int ID = 0;
  /// Diamonds.
  int Num = 0;
  std::string GiftName;
  std::string Bg;
  std::string Icon;
  int PayId = 0;
  /// The key of a store product.
  int ProductId = 0;
  int BuyTimes = 0;
};

/// Purchases that the game server settles: it issues the pre-order id, checks the receipt and grants the goods.
class PayManager : public Singleton<PayManager> {
 public:
  static PayGiftPack ConvertServerDataToPayGiftPack(const Json& data);

  void Init();
  void Purge();

  void PackBuy(const PayGiftPack& pack) { PrePay(pack); }
  void PrePay(const PayGiftPack& pack);
  void DoPurchase(const PayGiftPack& pack, int64_t preOrderId);

  /// Uploads the receipt, unless it is PayClientManager's.
  void PurchaseCallback(const std::string& receipt);
  void OnPayToServerResponse(const Json& verdict);
};

}  // namespace velmarsk
