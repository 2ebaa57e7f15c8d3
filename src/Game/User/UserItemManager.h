#pragma once

#include <vector>

#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"

namespace cfg {
struct Item;
}

namespace velmarsk {

/// The bag: a count for each item id. Every change stores the whole bag and raises ITEM_CHANGE.
/// An id without a row in TbItem is kept like any other, since a later pack may know it, but is of no type.
class UserItemManager : public Singleton<UserItemManager> {
 public:
  /// Null when the id has no row.
  static const cfg::Item* GetItemCfg(int itemId);

  /// Replaces the bag with the stored one, less what has run out.
  void Load();
  void Save() const;

  int GetItemNum(int itemId) const;
  /// By id, in the order first gained. An item that runs out stays until the next Load.
  const OrderedMap<int, TItem>& GetAllItems() const { return _items; }
  std::vector<TItem> GetItemsByType(int type) const;

  // These ignore an amount of 0 or less.
  void AddItem(int itemId, int amount);
  void AddItem(const TItem& item) { AddItem(item.itemId, item.amount); }
  void AddItem(const std::vector<TItem>& items);
  /// Adds any amount, and so also spends.
  void OperateItem(int itemId, int amount);

  // These set the count. An item that is not held is added only with a count above 0.
  void UpdateItem(int itemId, int amount);
  void UpdateItem(const TItem& item) { UpdateItem(item.itemId, item.amount); }
  /// Like each UpdateItem in turn, but the bag is saved once and each item told of once.
  void UpdateItems(const std::vector<TItem>& items);

  int CarSkillCurrency() const;
  void SetCarSkillCurrency(int amount);

 private:
  /// Whether the server's count of an item is taken in: an item of none is news only to a bag that holds it.
  bool TakesUpdate(const TItem& item) const { return item.amount > 0 || _items.contains(item.itemId); }
  void Put(const TItem& item);
  void Change(const TItem& item);

  OrderedMap<int, TItem> _items;
};

}  // namespace velmarsk
