/*
 * Fills the store page from two sources: the gold shop from the tables when the page starts, the
 * other sections from StoreDataController when the page is enabled. The store's counts of logins
 * and pack lists are compared with the counts last built, so enabling the page again rebuilds
 * nothing while no new data has come. The pack sections and the daily shop hide themselves when
 * their data is absent.
 */
#include "Game/UI/Store/StoreMain.h"

#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Guard.h"
#include "Engine/Base/Log.h"
#include "Game/Common/UIManager.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Store/ItemDailyShop.h"
#include "Game/UI/Store/ItemGemShopBase.h"
#include "Game/UI/Store/ItemGoldShop.h"
#include "Game/UI/Store/StoreChaptersPackBase.h"
#include "Game/UI/Store/StoreChestBase.h"
#include "Game/UI/Store/StoreChestLevelBase.h"
#include "Game/UI/Store/StoreDailyShopBase.h"

namespace velmarsk {

using UI::Store::StoreDataController;

std::string StoreMain::GetPrice(int key) {
  return IAPManager::Instance().GetPriceShow(key);
}

std::optional<std::string> StoreMain::PriceOfExchange(int exchangeId) {
  const UserExchange* pack = UserExchangeManager::Instance().TryGetExchangeInfo(exchangeId);
  return pack ? std::optional(GetPrice(pack->ProductId)) : std::nullopt;
}

// This must come before the first BuildServerSections. Hiding a section after it was built would
// leave it hidden until its count moves again, because equal counts skip the build.
void StoreMain::OnAwake() {
  // Until the server has spoken, these have nothing to show.
  _view->ChaptersPack->Object().SetActive(false);
  _view->DailyShop->Object().SetActive(false);
  _view->ChestLevelShop->Object().SetActive(false);
  _view->ChestShop->Object().SetActive(false);
}

void StoreMain::OnEnabled() {
  BuildServerSections();
}

void StoreMain::OnStart() {
  InitGoldShop();
}

void StoreMain::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::StoreMain);
}

void StoreMain::BuildServerSections() {
  const StoreDataController& store = StoreDataController::Instance();
  if (store.LoginCount() != _builtLogin) {
    // Noted before the building, so a section that fails is not tried again at every enabling but
    // waits for the next login. With a login count of 1 against 0 the sections are built; the next
    // enabling finds 1 against 1 and skips them.
    _builtLogin = store.LoginCount();
    // Each section on its own, so that one that cannot be built leaves the others their data.
    Guard("the daily shop", [this] { InitDailyShop(); });
    Guard("the top chest", [this] { InitChestLevelShop(); });
    Guard("the chest row", [this] { InitChestShop(); });
  }
  if (store.ChapterListCount() != _builtChapterPacks) {
    _builtChapterPacks = store.ChapterListCount();
    Guard("the chapter packs", [this] { InitChapterGift(); });
  }
  if (store.GemListCount() != _builtGemPacks) {
    _builtGemPacks = store.GemListCount();
    Guard("the gem shop", [this] { InitDiamondShop(); });
  }
}

void StoreMain::InitGoldShop() const {
  const auto& rows = Tables().TbShopGold.DataList();
  const std::vector<Ref<ItemGoldShopBase>>& cells = _view->GoldShop->Items;
  for (size_t i = 0; i < cells.size(); ++i) {
    // A cell without a row has nothing to sell.
    cells[i]->Object().SetActive(i < rows.size());
    // With 6 cells and 4 rows, cells 4 and 5 are switched off and never read a row; rows beyond
    // the last cell are not shown.
    if (i < rows.size()) {
      UITools::GetComponentLogic<ItemGoldShop>(cells[i])->Init(rows[i]);
    }
  }
}

void StoreMain::InitChapterGift() const {
  const auto& onSale = StoreDataController::Instance().ChapterGiftData_CanBuy;
  // No reply yet (null) and nothing on sale (empty) both hide the section.
  const bool shows = onSale && !onSale->empty();
  _view->ChaptersPack->Object().SetActive(shows);
  if (shows) {
    _view->ChaptersPack->Init(*onSale);
  }
}

void StoreMain::InitDiamondShop() const {
  const std::vector<PayGiftPack>& packs = StoreDataController::Instance().DiamondGiftData;
  _view->DiamondShop->Object().SetActive(!packs.empty());
  if (!packs.empty()) {
    _view->DiamondShop->Init(packs);
  }
}

void StoreMain::InitDailyShop() const {
  const StoreDataController& store = StoreDataController::Instance();
  // Both records are needed: the gift makes the first entry, and the goods follow it in the order
  // of infos.
  if (!store.FreeGiftData || !store.DailyGiftData) {
    _view->DailyShop->Object().SetActive(false);
    return;
  }
  const int64_t remain = TimerManager::TomorrowZeroTime() - TimerManager::TimeNow();
  std::vector<ItemDailyShopData> entries = {
      {ItemDailyShopData::kDailyGift, ItemDailyShop::GiftState(*store.FreeGiftData)}};
  for (const auto& [id, bought] : store.DailyGiftData->infos) {
    // Goods that this pack's tables do not know cannot be shown; the rest still can.
    if (Tables().TbShopDaily.GetOrDefault(id)) {
      entries.emplace_back(id, GiftPurchaseType::Price);
    } else {
      Log::Warning("the daily shop offers goods {}, which TbShopDaily lacks", id);
    }
  }
  _view->DailyShop->Object().SetActive(true);
  _view->DailyShop->Init(remain, entries);
}

void StoreMain::InitChestLevelShop() const {
  _view->ChestLevelShop->Object().SetActive(true);
  _view->ChestLevelShop->Init();
}

void StoreMain::InitChestShop() const {
  _view->ChestShop->Object().SetActive(true);
  _view->ChestShop->Init();
}

}  // namespace velmarsk
