#pragma once

#include "Game/UI/Store/StoreChestBase.h"

namespace cfg {
struct ShopChest;
}

namespace velmarsk::UI::Store {

/// Sets the two chest cells up from the store's data, and keeps the store's key counts following the player's items.
class StoreChest : public LogicOf<StoreChestBase> {
 public:
  void OnBase() override;
  void OnStart() override;
  void OnDestroyed() override;

  void UpdateKeyCount(int id);
  void Init();

 private:
  void InitCell(ChestBase& cell, const cfg::ShopChest& row, int keys);
};

}  // namespace velmarsk::UI::Store
