#pragma once

#include <vector>

#include "Game/UI/Store/ChestGift.h"
#include "Game/UI/Store/MainUIStoreOpenChestBase.h"

namespace velmarsk::UI::Store {

/// Reveals the rewards of a chest one tap at a time, ends a big opening with the grid of them all, and can buy the same
/// chest again without closing.
class MainUIStoreOpenChest : public LogicOf<MainUIStoreOpenChestBase> {
 public:
  MainUIStoreOpenChest() { showData.reserve(kGridAfter); }

  void OnBase() override;
  void OnStart() override;
  void OnShow() override;
  /// A tap on the window.
  void Close() override;

  void UpdateBtnInfo();
  void SetItemProp(int id, int count);
  void Skip();
  void OnEnd();
  void Buy();
  void BuyRequest();
  void Back() { Close(); }

  /// The rewards revealed so far, in order.
  const std::vector<ItemPropData>& ShowData() const { return showData; }
  bool IsEnd = false;

 private:
  /// From this many rewards on, the grid follows the last.
  static constexpr int kGridAfter = 10;

  void RevealNext();
  void OnBuyReply(const ChestGiftResult* result);

  std::vector<ItemPropData> showData;
};

/// The grid's cells come only from ItemShowBase::Init.
class ItemShow : public LogicOf<ItemShowBase> {};

}  // namespace velmarsk::UI::Store
