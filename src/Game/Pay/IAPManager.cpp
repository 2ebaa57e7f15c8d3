/*
 * Wraps the device's store service and translates between product keys and store ids. WhenStarted
 * subscribes and connects; only OnInitialized fills _store, and the other methods take an empty
 * _store to mean that there is no store yet. Receipts, whether fresh or still pending, leave
 * through ProcessPurchase as an event, and whoever settles one calls Consume with its order id.
 */
#include "Game/Pay/IAPManager.h"

#include <array>

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Engine/Services/DeviceServices.h"
#include "Engine/Services/StoreReceipt.h"

namespace velmarsk {
namespace {

// The products that are asked of the store. A key that is missing here is not requested in
// Connect.
constexpr std::array kProductKeys = {6, 12, 18, 30, 68, 98, 128, 198, 328, 648};
constexpr std::string_view kNominalCurrency = "CNY";

std::string ProductIdOf(int productKey) {
  return fmt::format("vardo.quenlit.pack_{}", productKey);
}

// Cuts the key back out of an id: "vardo.quenlit.pack_30" gives "30". It cuts at the first
// underscore, so the part before the key must hold no other.
std::string_view NominalPriceOf(std::string_view productId) {
  return productId.substr(productId.find('_') + 1);
}

}  // namespace

bool IAPManager::MaySkipPayment() {
  return Host::Instance().isEditor && Host::Instance().isDebugBuild;
}

std::optional<std::string> IAPManager::GetOrderId(std::string_view receipt) {
  const std::optional<StoreReceipt> read = StoreReceipt::Read(receipt);
  return read ? std::optional(read->orderId) : std::nullopt;
}

void IAPManager::WhenStarted() {
  // In the editor _store stays empty, so Buy finds no product and does nothing.
  if (!ClaimTheRun() || Host::Instance().isEditor) {
    return;
  }
  // The handlers are attached before Connect, so that an answer which comes at once is not missed.
  StoreService& store = *DeviceServices::Instance().store;
  store.onConnected += {this, &IAPManager::OnInitialized};
  store.onConnectFailed += {this, &IAPManager::OnInitializeFailed};
  store.onPurchased += {this, &IAPManager::ProcessPurchase};
  store.onPurchaseFailed += {this, &IAPManager::OnPurchaseFailed};
  std::vector<std::string> productIds;
  std::ranges::transform(kProductKeys, std::back_inserter(productIds), ProductIdOf);
  store.Connect(std::move(productIds));
}

void IAPManager::OnInitialized() {
  // CheckAllConsume tests _store, so it must be set before the waiting check runs. Clearing the
  // flag in the same step keeps a later connection from repeating that check.
  _store = *DeviceServices::Instance().store;
  if (std::exchange(_isCheckWaiting, false)) {
    CheckAllConsume();
  }
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log::Warning("nothing can be bought in this run: {}", reason);
}

void IAPManager::Buy(int productKey, int64_t preOrderId) {
  if (const std::optional<StoreProduct> product = FindProduct(ProductIdOf(productKey))) {
    // The pre-order id travels with the purchase and is read back from the receipt as accountId.
    // That is how a payment finds its order, even in a later run.
    const std::string tag = std::to_string(preOrderId);
    _store->Purchase(product->id, tag, tag);
  }
}

void IAPManager::ProcessPurchase(const std::string& receipt) {
  // One purchase that cannot be delivered must not hold up the others.
  Guard("purchase", [&] { EventCenter::Instance().Emit<std::string>(EventId::PURCHASE_CALLBACK, receipt); });
}

// Without a store nothing counts as proof. The product must match too, or a genuine receipt for
// pack_6 would pay for an offer with key 30.
bool IAPManager::IsProofOfPurchase(std::string_view receipt, int productKey) const {
  const std::optional<StoreReceipt> read = StoreReceipt::Read(receipt);
  return _store && read && read->productId == ProductIdOf(productKey) && _store->IsGenuine(receipt);
}

void IAPManager::Consume(std::string_view orderId) {
  if (_store) {
    _store->Consume(orderId);
  }
}

void IAPManager::CheckAllConsume() {
  if (!_store) {
    _isCheckWaiting = true;
    return;
  }
  for (const std::string& receipt : _store->PendingReceipts()) {
    ProcessPurchase(receipt);
  }
}

std::optional<StoreProduct> IAPManager::FindProduct(std::string_view productId) const {
  return _store ? _store->FindProduct(productId) : std::nullopt;
}

// Without the store's product, "vardo.quenlit.pack_30" shows as "CNY 30".
std::string IAPManager::GetPriceShow(std::string_view productId) const {
  const std::optional<StoreProduct> product = FindProduct(productId);
  return product ? product->priceText : fmt::format("{} {}", kNominalCurrency, NominalPriceOf(productId));
}

std::string IAPManager::GetPriceShow(int productKey) const {
  return GetPriceShow(ProductIdOf(productKey));
}

float IAPManager::GetPrice(std::string_view productId) const {
  const std::optional<StoreProduct> product = FindProduct(productId);
  return product ? product->price : Parse<float>(NominalPriceOf(productId));
}

float IAPManager::GetPrice(int productKey) const {
  return GetPrice(ProductIdOf(productKey));
}

// The first product, key 6, speaks for the currency of the whole store.
std::string IAPManager::GetCurrencyType() const {
  const std::optional<StoreProduct> product = FindProduct(ProductIdOf(kProductKeys.front()));
  return product ? product->currency : std::string(kNominalCurrency);
}

}  // namespace velmarsk
