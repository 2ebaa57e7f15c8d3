#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Services/StoreService.h"

namespace velmarsk {

class StoreSheet;

/// A store in which confirming the sheet "Sandbox/StoreSheet" counts as paying. It sells what "Sandbox/Products.json"
/// lists, signs receipts with a secret of the profile, and keeps each in a file until it is consumed.
class SandboxStore : public StoreService {
 public:
  void Connect(std::vector<std::string> productIds) override;
  std::optional<StoreProduct> FindProduct(std::string_view productId) const override;
  void Purchase(std::string_view productId, std::string_view accountId, std::string_view payload) override;
  std::vector<std::string> PendingReceipts() const override;
  bool IsGenuine(std::string_view receipt) const override;
  void Consume(std::string_view orderId) override;

 private:
  struct Sale {
    std::string productId;
    std::string accountId;
    std::string payload;
    /// Empty until it is paid.
    std::string receipt = {};
  };

  void FinishConnect(const std::vector<std::string>& productIds);
  void TakePayment();
  void FinishSale(bool isConfirmed);

  std::vector<StoreProduct> _products;
  Ref<StoreSheet> _sheet;
  /// The one on the sheet.
  Sale _sale;
};

}  // namespace velmarsk
