#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmarsk {

/// What a receipt says. Reading one proves nothing; ask StoreService::IsGenuine.
struct StoreReceipt {
  /// None for a text that is not a receipt or lacks one of the fields.
  static std::optional<StoreReceipt> Read(std::string_view receipt);

  /// The signed text, which holds the three ids.
  std::string purchaseData;
  std::string signature;
  std::string accountId;
  std::string orderId;
  std::string productId;
};

}  // namespace velmarsk
