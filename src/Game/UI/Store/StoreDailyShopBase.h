#pragma once

#include <cstdint>
#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Store/ItemDailyShopData.h"

namespace velmarsk {

class ItemDailyShopBase;
class TextPlus;

/// The daily shop's section of the store page: the day's cells and the time until the shop is restocked.
class StoreDailyShopBase : public ComponentBase {
 public:
  /// Cell i shows entry i; a cell without an entry is hidden.
  void Init(int64_t remainSeconds, const std::vector<ItemDailyShopData>& entries);
  /// Days and hours from a day on, else hours and minutes.
  void SetRemainTimeText(int64_t seconds);

  Ref<TextPlus> remainTimeText;
  std::vector<Ref<ItemDailyShopBase>> Items;
  /// Seconds until the restock, as the section last showed them.
  int64_t RemainTime = 0;
  /// Server seconds of the restock.
  int64_t RefreshTime = 0;

  TEMPLATE_FIELDS(StoreDailyShopBase, ComponentBase, remainTimeText, Items)
};

}  // namespace velmarsk
