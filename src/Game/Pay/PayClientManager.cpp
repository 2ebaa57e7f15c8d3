/*
 * Keeps an order for each purchase begun here and matches receipts to it by pre-order id.
 * DoPurchase writes the order and opens the store; the receipt comes back through
 * PURCHASE_CALLBACK, perhaps in a later run, and PurchaseCallback checks, grants and consumes it.
 * The success steps live in memory only, so a purchase settled in a later run is granted without
 * one.
 */
#include "Game/Pay/PayClientManager.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Core/GameHooks.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/StoreReceipt.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Pay/IdGenerator.h"
#include "Game/Pay/UserExchangeManager.h"

namespace velmarsk {

// The orders are stored per device, as the store keeps its receipts.
PayClientManager::PayClientManager()
    : _orders(LocalStorage::GetList<Order>(LocalStorageId::PAY_CLIENT_ORDERS, kPerDevice)) {}

// Ids are the key to the orders, so new ones must start above those stored. Call this before the
// first purchase.
void PayClientManager::Init() {
  for (const Order& order : _orders) {
    IdGenerator::ContinueAfter(order.PreOrderId);
  }
  EventCenter::Instance().On<std::string>(EventId::PURCHASE_CALLBACK, {this, &PayClientManager::PurchaseCallback});
}

void PayClientManager::DoPurchase(const UserExchange& exchange, int64_t preOrderId, Action success) {
  _orders.push_back({preOrderId, exchange.Id, GameHooks::Instance().userId()});
  SaveOrders();
  if (!Preferences::Instance().Commit()) {
    Log::Warning("offer {} is not sold while the order cannot be saved", exchange.Id);
    return;
  }
  _successSteps[preOrderId] = std::move(success);
  IAPManager::Instance().Buy(exchange.ProductId, preOrderId);
}

void PayClientManager::PurchaseCallback(const std::string& receipt) {
  const std::optional<StoreReceipt> read = StoreReceipt::Read(receipt);
  Order* order = read ? FindOrder(*read) : nullptr;
  // Not consumed, the receipt is announced again in a later check, when the right account may be
  // playing.
  if (!order || order->UserId != GameHooks::Instance().userId()) {
    return;
  }
  const UserExchange* exchange = UserExchangeManager::Instance().TryGetExchangeInfo(order->ExchangeId);
  if (!exchange || !IAPManager::Instance().IsProofOfPurchase(receipt, exchange->ProductId)) {
    Log::Warning("the receipt {} does not pay for offer {}", read->orderId, order->ExchangeId);
    return;
  }
  // A receipt can come more than once. If an earlier Commit or Consume failed, the mark skips the
  // grant and only the confirmation is tried again.
  if (!order->IsGranted) {
    UserExchangeManager::Instance().Deliver(order->ExchangeId);
    order->IsGranted = true;
    SaveOrders();
  }
  // Consuming ends the store's reminders, so it waits until grant and mark are on disk.
  if (Preferences::Instance().Commit()) {
    IAPManager::Instance().Consume(read->orderId);
  }
  // Taking the step out of the map makes it run once, however often the receipt is announced.
  if (const auto step = _successSteps.extract(order->PreOrderId)) {
    step.mapped()();
  }
}

PayClientManager::Order* PayClientManager::FindOrder(const StoreReceipt& receipt) {
  const auto idText = [](const Order& order) { return std::to_string(order.PreOrderId); };
  const auto order = std::ranges::find(_orders, receipt.accountId, idText);
  return order == _orders.end() ? nullptr : &*order;
}

void PayClientManager::SaveOrders() const {
  LocalStorage::SetStorage(LocalStorageId::PAY_CLIENT_ORDERS, _orders, kPerDevice);
}

}  // namespace velmarsk
