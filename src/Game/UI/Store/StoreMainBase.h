#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

namespace UI::Store {
class StoreChestBase;
class StoreChestLevelBase;
}  // namespace UI::Store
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
  Ref<UI::Store::StoreChestLevelBase> ChestLevelShop;
  Ref<UI::Store::StoreChestBase> ChestShop;
  Ref<StoreGoldShopBase> GoldShop;
  /// What scrolls.
  Ref<GameObject> Content;

  TEMPLATE_FIELDS(StoreMainBase, BaseUI, ChaptersPack, DailyShop, DiamondShop, ChestLevelShop, ChestShop, GoldShop,
                  Content)
};

}  // namespace velmarsk
