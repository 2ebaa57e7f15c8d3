/*
 * Keeps the player's bag as one amount per item id, stores it and announces changes. Put changes
 * the bag in memory; Change adds the save and the event for a single item, and Load and
 * UpdateItems do the same for many at once. In each case the events come last, so a listener sees
 * the finished bag. AddItem and OperateItem take a difference, UpdateItem and UpdateItems the new
 * amount.
 */
#include "Game/User/UserItemManager.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Log.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/User/StoredRecords.h"

namespace velmarsk {
namespace {

void Announce(int itemId) {
  EventCenter::Instance().Emit<int>(EventId::ITEM_CHANGE, itemId);
}

}  // namespace

const cfg::Item* UserItemManager::GetItemCfg(int itemId) {
  return Tables().TbItem.GetOrDefault(itemId);
}

void UserItemManager::Load() {
  const OrderedMap<int, TItem> before = std::exchange(_items, {});
  const auto stored = StoredRecords::Load<TItem>(LocalStorageId::USER_ITEMS, &TItem::itemId);
  for (const auto& [id, item] : stored) {
    if (item->amount > 0) {
      Put(*item);
    }
  }
  // Writes the list back without the entries that were just left out.
  if (!stored.empty()) {
    Save();
  }

  // What the previous account held has changed too.
  OrderedMap<int, TItem> changed = _items;
  for (const auto& [id, item] : before) {
    // Indexing is enough to add the id. The amounts in this map are not used, just its keys, so an
    // item in both bags is announced once.
    changed[id];
  }
  for (const auto& [id, item] : changed) {
    Announce(id);
  }
}

void UserItemManager::Save() const {
  StoredRecords::Save(LocalStorageId::USER_ITEMS, _items);
}

int UserItemManager::GetItemNum(int itemId) const {
  const TItem* item = _items.Find(itemId);
  return item ? item->amount : 0;
}

std::vector<TItem> UserItemManager::GetItemsByType(int type) const {
  std::vector<TItem> items;
  for (const auto& [id, item] : _items) {
    // An item without a row in TbItem stays in the bag but is in no type's list.
    if (const cfg::Item* row = GetItemCfg(id); row && row->Type == type) {
      items.push_back(item);
    }
  }
  return items;
}

void UserItemManager::AddItem(int itemId, int amount) {
  // Zero and negative amounts are ignored here, while OperateItem also takes items away: holding
  // 5, an amount of -2 leaves 3.
  if (amount > 0) {
    OperateItem(itemId, amount);
  }
}

void UserItemManager::AddItem(const std::vector<TItem>& items) {
  for (const TItem& item : items) {
    AddItem(item);
  }
}

void UserItemManager::OperateItem(int itemId, int amount) {
  Change({itemId, SaturatingAdd(GetItemNum(itemId), amount)});
}

void UserItemManager::UpdateItem(int itemId, int amount) {
  if (const TItem item{itemId, amount}; TakesUpdate(item)) {
    Change(item);
  }
}

void UserItemManager::UpdateItems(const std::vector<TItem>& items) {
  // Collects each id once. If the list repeats an item, the last accepted amount stays and one
  // event goes out.
  OrderedMap<int, bool> changed;
  for (const TItem& item : items) {
    if (TakesUpdate(item)) {
      Put(item);
      changed[item.itemId] = true;
    }
  }
  if (changed.empty()) {
    return;
  }
  Save();
  for (const auto& [id, isChanged] : changed) {
    Announce(id);
  }
}

int UserItemManager::CarSkillCurrency() const {
  return GetItemNum(ItemId::CarSkillCurrency);
}

void UserItemManager::SetCarSkillCurrency(int amount) {
  UpdateItem(ItemId::CarSkillCurrency, amount);
}

void UserItemManager::Put(const TItem& item) {
  // Warns when an unknown item enters the bag, not at each later change of its amount. The item is
  // kept either way.
  if (!_items.contains(item.itemId) && !GetItemCfg(item.itemId)) {
    Log::Warning("the bag holds item {}, which has no row in TbItem", item.itemId);
  }
  _items[item.itemId] = item;
}

void UserItemManager::Change(const TItem& item) {
  Put(item);
  Save();
  Announce(item.itemId);
}

}  // namespace velmarsk
