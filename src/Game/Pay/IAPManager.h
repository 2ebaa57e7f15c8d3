#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/MonoSingleton.h"

namespace velmarsk {

class StoreService;
struct StoreProduct;

/// The connection to the app store. A paid purchase is announced as PURCHASE_CALLBACK and stays pending until Consume.
/// Until the store has answered, and always in the editor, nothing can be bought and prices are the nominal ones.
///
/// Tables and the server name a product by its key, which is its nominal price in CNY: 6, 12, 18 and so on.
class IAPManager : public MonoSingleton<IAPManager> {
 public:
  /// Whether purchases may be waved through unpaid, which no release build allows.
  static bool MaySkipPayment();
  static std::optional<std::string> GetOrderId(std::string_view receipt);

  void Buy(int productKey, int64_t preOrderId);
  /// Whether the store has signed the receipt, and for this product.
  bool IsProofOfPurchase(std::string_view receipt, int productKey) const;
  void Consume(std::string_view orderId);
  /// Announces every pending purchase again, now or as soon as the store has connected: the lobby, which asks once a
  /// run, is usually up first. Call it only once the player's data is loaded.
  void CheckAllConsume();

  std::string GetPriceShow(std::string_view productId) const;
  std::string GetPriceShow(int productKey) const;
  float GetPrice(std::string_view productId) const;
  float GetPrice(int productKey) const;
  std::string GetCurrencyType() const;

 protected:
  void WhenStarted() override;

 private:
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void ProcessPurchase(const std::string& receipt);
  void OnPurchaseFailed(const std::string& /*reason*/) {}

  std::optional<StoreProduct> FindProduct(std::string_view productId) const;

  /// Empty until it has connected.
  Ref<StoreService> _store;
  bool _isCheckWaiting = false;

  TEMPLATE_FIELDS(IAPManager, MonoSingleton<IAPManager>, )
};

}  // namespace velmarsk
