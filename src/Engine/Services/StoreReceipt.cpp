/*
 * Unpacks a receipt whose JSON layers are held as strings inside one another.
 */
#include "Engine/Services/StoreReceipt.h"

#include <nlohmann/json.hpp>

namespace velmarsk {

std::optional<StoreReceipt> StoreReceipt::Read(std::string_view receipt) {
  using nlohmann::json;
  // A field of the wrong type also throws a json::exception and gives none.
  try {
    const json payload = json::parse(json::parse(receipt).at("Payload").get<std::string>());
    // Kept as it came, because the signature covers this exact text.
    const std::string purchaseData = payload.at("json");
    const json purchase = json::parse(purchaseData);
    StoreReceipt read;
    read.purchaseData = purchaseData;
    read.signature = payload.at("signature");
    read.accountId = purchase.at("obfuscatedAccountId");
    read.orderId = purchase.at("orderId");
    read.productId = purchase.at("productId");
    return read;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

}  // namespace velmarsk
