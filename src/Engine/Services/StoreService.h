#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"

namespace velmarsk {

struct StoreProduct {
  std::string id;
  float price = 0;
  /// As the player should read it: "$0.99".
  std::string priceText;
  /// The ISO code.
  std::string currency;
};

/// The app store, which sells consumable products. A purchase that is paid for stays pending, also across restarts,
/// until the game consumes it. Its receipt is a text that StoreReceipt reads.
class StoreService : public Tracked {
 public:
  /// Ends in `onConnected` or `onConnectFailed`. Nothing else works before the first of these.
  virtual void Connect(std::vector<std::string> productIds) = 0;
  /// None for a product that is not on sale.
  virtual std::optional<StoreProduct> FindProduct(std::string_view productId) const = 0;

  /// Ends in `onPurchased` or `onPurchaseFailed`, perhaps before it returns. The receipt repeats both tags.
  virtual void Purchase(std::string_view productId, std::string_view accountId, std::string_view payload) = 0;
  /// The only way to learn of purchases from earlier runs: `onPurchased` never repeats them, because the game may not
  /// be ready for them yet.
  virtual std::vector<std::string> PendingReceipts() const = 0;
  /// Whether the receipt's purchase data bears the store's signature.
  virtual bool IsGenuine(std::string_view receipt) const = 0;
  virtual void Consume(std::string_view orderId) = 0;

  Action onConnected;
  ActionOf<const std::string& /*reason*/> onConnectFailed;
  ActionOf<const std::string& /*receipt*/> onPurchased;
  ActionOf<const std::string& /*reason*/> onPurchaseFailed;
};

}  // namespace velmarsk
