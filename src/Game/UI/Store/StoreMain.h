#pragma once

#include <optional>
#include <string>

#include "Game/UI/Store/StoreMainBase.h"

namespace velmarsk {

/// Builds the store page's sections. The gold shop, the gem shop and the offers need no server and are there at once.
/// The sections that the server feeds stay hidden until its data has come, and are built once for each login, the
/// first time the page shows after that login's data (and, for the pack lists, their replies) arrived.
class StoreMain : public LogicOf<StoreMainBase> {
 public:
  // The chests of TbShopChest.
  static constexpr int silverChestID = 1;
  static constexpr int goldChestID = 2;
  static constexpr int ChestLevelID = 3;

  /// The price of a product as the app store shows it, or "CNY" and the key while it cannot say.
  static std::string GetPrice(int key);
  /// The price of an exchange pack's product; none while the pack is unknown.
  static std::optional<std::string> PriceOfExchange(int exchangeId);

  void OnAwake() override;
  void OnEnabled() override;
  void OnStart() override;
  void Close() override;

  void InitGoldShop() const;
  void InitChapterGift() const;
  void InitDiamondShop() const;
  void InitDailyShop() const;
  void InitChestLevelShop() const;
  void InitChestShop() const;

 private:
  /// Builds what has new data since the page last looked.
  void BuildServerSections();

  int _builtLogin = 0;
  int _builtChapterPacks = 0;
  int _builtGemPacks = 0;
};

}  // namespace velmarsk
