/*
 * Registers the store's components in one call: StoreChaptersPackMain by its type alone, the
 * others as pairs of a view class and the logic class that works on it. A further store view with
 * logic of its own needs its pair here too.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Item/ItemPropSimpleBase.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/Store/ItemDailyShop.h"
#include "Game/UI/Store/ItemGemShop.h"
#include "Game/UI/Store/ItemGoldShop.h"
#include "Game/UI/Store/StoreAdsReward.h"
#include "Game/UI/Store/StoreChaptersPack.h"
#include "Game/UI/Store/StoreChestBase.h"
#include "Game/UI/Store/StoreChestLevelBase.h"
#include "Game/UI/Store/StoreDailyShop.h"
#include "Game/UI/Store/StoreExchange.h"
#include "Game/UI/Store/StoreGemShop.h"
#include "Game/UI/Store/StoreGoldShop.h"
#include "Game/UI/Store/StoreMain.h"

namespace velmarsk {

void RegisterStoreViews() {
  RegisterComponents<StoreChaptersPackMain>();
  // The view class comes first, its logic second. The two must belong together, as StoreMain is
  // LogicOf<StoreMainBase>, because the logic reaches the template's fields through _view.
  RegisterView<StoreGoldShopBase, StoreGoldShop>();
  RegisterView<StoreGemShopBase, StoreGemShop>();
  RegisterView<StoreMainBase, StoreMain>();
  RegisterView<StoreDailyShopBase, StoreDailyShop>();
  RegisterView<ItemDailyShopBase, ItemDailyShop>();
  RegisterView<ItemGoldShopBase, ItemGoldShop>();
  RegisterView<ItemGemShopBase, ItemGemShop>();
  RegisterView<StoreAdsRewardBase, StoreAdsReward>();
  RegisterView<StoreExchangeBase, StoreExchange>();
  RegisterView<StoreChaptersPackBase, StoreChaptersPack>();
}

}  // namespace velmarsk
