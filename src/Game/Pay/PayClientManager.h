#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

struct StoreReceipt;
struct UserExchange;

/// Purchases that the device settles by itself. Each step is on disk before the next begins: the order, the payment,
/// the grant together with its mark on the order, and last the store's confirmation. So wherever a run ends, the next
/// grants what was paid for exactly once.
class PayClientManager : public Singleton<PayClientManager> {
 public:
  PayClientManager();

  void Init();

  /// `success` runs after the grant, if that comes in this run.
  void DoPurchase(const UserExchange& exchange, int64_t preOrderId, Action success);
  /// A receipt that is not for one of the current player's orders is left pending.
  void PurchaseCallback(const std::string& receipt);

  /// Whether the purchase was started here, in any run and by any account.
  bool IsClientPurchase(const StoreReceipt& receipt) { return FindOrder(receipt) != nullptr; }

 private:
  /// Never dropped: a payment may still arrive for an order that seemed cancelled.
  struct Order {
    int64_t PreOrderId = 0;
    int ExchangeId = 0;
    std::string UserId;
    bool IsGranted = false;

    RECORD_FIELDS(Order, PreOrderId, ExchangeId, UserId, IsGranted)
  };

  Order* FindOrder(const StoreReceipt& receipt);
  void SaveOrders() const;

  std::vector<Order> _orders;
  std::map<int64_t, Action> _successSteps;
};

}  // namespace velmarsk
