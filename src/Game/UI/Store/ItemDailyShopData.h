#pragma once

#include <boost/describe/enum.hpp>

namespace velmarsk {

/// How a cell of the daily shop can be taken now.
BOOST_DEFINE_ENUM_CLASS(GiftPurchaseType, Price, AD, Free, SellOut)

/// What one cell of the daily shop shows: a good of TbShopDaily, or the daily gift.
struct ItemDailyShopData {
  /// The id of the daily gift's cell.
  static constexpr int kDailyGift = -1;

  ItemDailyShopData(int id, GiftPurchaseType type) : ID(id), GiftPurchaseType(type) {}

  int ID = kDailyGift;
  velmarsk::GiftPurchaseType GiftPurchaseType = GiftPurchaseType::Price;
};

}  // namespace velmarsk
