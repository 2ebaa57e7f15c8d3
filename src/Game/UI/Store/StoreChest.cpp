/*
 * Connects the chest cells with the store's data and the player's items. Init fills the advanced
 * and normal cells from their table rows, the server's counters and the key counts, and hides
 * surplus cells. Separately, UpdateKeyCount listens for item changes from OnStart to OnDestroyed
 * and passes a changed key amount on through SetKeyCountOf, without touching the cells itself.
 */
#include "Game/UI/Store/StoreChest.h"

#include <algorithm>
#include <cstdint>

#include "Core/Event/EventCenter.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Store/Chest.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Store {
namespace {

constexpr size_t kNormalCell = 0;
constexpr size_t kAdvancedCell = 1;

/// The item id of a chest's key: the first part of its Cost.
int KeyIdOf(ChestType chest) {
  const std::vector<int> cost = GameTool::ConvertStringTo1DArray1(Tables().TbShopChest[RowIdOf(chest)].Cost);
  // 0 stands for a chest without a cost; UpdateKeyCount ignores that id.
  return cost.empty() ? 0 : cost.front();
}

}  // namespace

void StoreChest::OnBase() {
  _view->Init = {this, &StoreChest::Init};
}

void StoreChest::OnStart() {
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, &StoreChest::UpdateKeyCount});
}

void StoreChest::OnDestroyed() {
  EventCenter::Instance().Off<int>(EventId::ITEM_CHANGE, {this, &StoreChest::UpdateKeyCount});
}

void StoreChest::UpdateKeyCount(int id) {
  for (const ChestType chest : {ChestType::Advance, ChestType::Normal, ChestType::Pro}) {
    if (id != 0 && id == KeyIdOf(chest)) {
      const int64_t amount = UserManager::Instance().GetResOrItemAmount(id);
      // The amount is 64-bit: clamping first keeps the narrowing to int from wrapping, so
      // 3000000000 becomes 2147483647.
      SetKeyCountOf(chest, static_cast<int>(std::clamp<int64_t>(amount, 0, int64_t{INT32_MAX})));
      return;
    }
  }
}

void StoreChest::Init() {
  const StoreDataController& store = StoreDataController::Instance();
  // A template with fewer cells sets up those it has.
  if (_view->Chests.size() > kAdvancedCell) {
    InitCell(*_view->Chests[kAdvancedCell], Tables().TbShopChest[RowIdOf(ChestType::Advance)], store.GoldItemCount());
  }
  if (_view->Chests.size() > kNormalCell) {
    InitCell(*_view->Chests[kNormalCell], Tables().TbShopChest[RowIdOf(ChestType::Normal)], store.SilverItemCount());
  }
  // There are two chests; a cell beyond them would offer nothing.
  for (size_t surplus = kAdvancedCell + 1; surplus < _view->Chests.size(); ++surplus) {
    _view->Chests[surplus]->Object().SetActive(false);
  }
}

void StoreChest::InitCell(ChestBase& cell, const cfg::ShopChest& row, int keys) {
  Chest& chest = *cell.UILogic<Chest>();
  if (cell._priceText) {
    cell._priceText->SetText(std::to_string(AmountOf(row.Price)));
  }
  cell.SetAdButton(true);
  cell.UpdateGuaranteeCount(row.Last);
  cell.MaxGuaranteeCount = row.Last;
  // Without a record the cell keeps the whole cycle set above; with Last 10 and a guaranteeCount
  // of 3 it gets 7.
  if (const ChestData* record = StoreDataController::Instance().ChestData.Find(row.Id)) {
    cell.UpdateGuaranteeCount(row.Last - record->guaranteeCount);
  }
  chest.SetFreeAt(FreeAgainAt(chest.Type()));
  cell.SetKeyNum(keys);
}

}  // namespace velmarsk::UI::Store
