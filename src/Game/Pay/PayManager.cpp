/*
 * Settles purchases through the game server. PrePay asks for leave and a pre-order id, DoPurchase
 * opens the store, and PurchaseCallback uploads the resulting receipt. The verdict does not come
 * back through that request but as PAY_TO_SERVER_RESPONSE, where the purchase is consumed or left
 * pending. Init must have run for either event to arrive.
 */
#include "Game/Pay/PayManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Services/StoreReceipt.h"
#include "Game/Const/KeyId.h"
#include "Game/Data/GlobalData.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Pay/PayClientManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonRewardPopBase.h"

namespace velmarsk {
namespace {

// The server's verdicts on a receipt. Any other leaves the purchase pending.
constexpr int kGranted = 1;
// The goods went out after an earlier upload, so only the store's confirmation is still due.
constexpr int kGrantedBefore = 3;

}  // namespace

// Bg and Icon are not read from the data and stay empty.
PayGiftPack PayManager::ConvertServerDataToPayGiftPack(const Json& data) {
  PayGiftPack pack;
  pack.ID = JsonTool::MemberOr<int>(data, "id");
  pack.Num = JsonTool::MemberOr<int>(data, "gem");
  pack.GiftName = JsonTool::MemberOr<std::string>(data, "name");
  pack.PayId = JsonTool::MemberOr<int>(data, "pf_payid");
  pack.ProductId = JsonTool::MemberOr<int>(data, "product_id");
  pack.BuyTimes = JsonTool::MemberOr<int>(data, "buy_times");
  return pack;
}

void PayManager::Init() {
  EventCenter::Instance().On<Json>(EventId::PAY_TO_SERVER_RESPONSE, {this, &PayManager::OnPayToServerResponse});
  EventCenter::Instance().On<std::string>(EventId::PURCHASE_CALLBACK, {this, &PayManager::PurchaseCallback});
}

// Takes back exactly the two subscriptions of Init.
void PayManager::Purge() {
  EventCenter::Instance().Off<Json>(EventId::PAY_TO_SERVER_RESPONSE, {this, &PayManager::OnPayToServerResponse});
  EventCenter::Instance().Off<std::string>(EventId::PURCHASE_CALLBACK, {this, &PayManager::PurchaseCallback});
}

void PayManager::PrePay(const PayGiftPack& pack) {
  // The reply comes after PrePay has returned, so the pack is captured by value; the caller's may
  // be gone by then.
  const auto buyIfAllowed = [this, pack](const ISocketPack& reply) {
    if (const Json data = reply.Data(); JsonTool::MemberOr<int>(data, "allow") == 1) {
      DoPurchase(pack, JsonTool::MemberOr<int64_t>(data, "preOrderId"));
    }
  };
  NetManager::Instance().Send(RequestId::PAY_PRE_REQUEST, {{"exchangeId", pack.ID}}, {this, buyIfAllowed});
}

void PayManager::DoPurchase(const PayGiftPack& pack, int64_t preOrderId) {
  // PaySkip alone is not enough: outside a debug build in the editor the purchase goes to the
  // store regardless.
  if (GlobalData::Instance().PaySkip && IAPManager::MaySkipPayment()) {
    NetManager::Instance().Send(RequestId::PAY_DEV_REQUEST, {{"exchangeId", pack.ID}});
  } else {
    IAPManager::Instance().Buy(pack.ProductId, preOrderId);
  }
}

void PayManager::PurchaseCallback(const std::string& receipt) {
  const std::optional<StoreReceipt> read = StoreReceipt::Read(receipt);
  // PayClientManager hears the same event. Its orders are left out here, whichever account made
  // them, so that one purchase is not settled twice.
  if (!read || PayClientManager::Instance().IsClientPurchase(*read)) {
    return;
  }
  const IAPManager& store = IAPManager::Instance();
  const Json body = {
      {"payPlatform", "googleplay"},
      {"payMethod", "googleplay"},
      {"preOrderId", read->accountId},
      {"signData", read->purchaseData},
      {"istest", 0},
      {"signature", read->signature},
      {"orderId", read->orderId},
      {"money_type", store.GetCurrencyType()},
      {"store_price", JsonTool::ToJson(store.GetPrice(read->productId))},
  };
  NetManager::Instance().Send(RequestId::PAY_TO_SERVER_GOOGLEPLAY, body);
}

void PayManager::OnPayToServerResponse(const Json& verdict) {
  const int result = JsonTool::MemberOr<int>(verdict, "result");
  if (result == kGranted) {
    // An incomplete reward throws, which must not leave the purchase pending.
    Guard("purchase", [&] { CommonRewardPopBase::ShowView(JsonTool::Member(verdict, "resource")); });
    UITools::ShowWarningTip(KeyId::success_tips_buysuccess);
  }
  // Suppose a run ends after the grant but before Consume. The receipt is pending, is uploaded
  // again and gets 3: no reward is shown, but the purchase is consumed at last. With a result such
  // as 0 it stays pending.
  if (result == kGranted || result == kGrantedBefore) {
    IAPManager::Instance().Consume(JsonTool::MemberOr<std::string>(verdict, "orderId"));
  }
}

}  // namespace velmarsk
