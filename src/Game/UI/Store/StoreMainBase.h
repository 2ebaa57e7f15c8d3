#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class StoreChestBase;
class StoreChestLevelBase;
class StoreChaptersPackBase;
class StoreDailyShopBase;
class StoreGemShopBase;
class StoreGoldShopBase;

/// The store tab's page: one scrolling column of the store's sections.
class StoreMainBase : public BaseUI {
 public:
  Ref<StoreChaptersPackBase> ChaptersPack;
  Ref<StoreDailyShopBase> DailyShop;
  Ref<StoreGemShopBase> DiamondShop;
  Ref<StoreChestLevelBase> ChestLevelShop;
  Ref<StoreChestBase> ChestShop;
  Ref<StoreGoldShopBase> GoldShop;
  /// What scrolls.
  Ref<GameObject> Content;

  TEMPLATE_FIELDS(StoreMainBase, BaseUI, ChaptersPack, DailyShop, DiamondShop, ChestLevelShop, ChestShop, GoldShop,
                  Content)
};

}  // namespace velmarsk
