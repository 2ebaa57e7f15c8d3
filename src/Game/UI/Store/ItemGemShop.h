#pragma once

#include "Game/UI/Store/ItemGemShopBase.h"

namespace velmarsk {

/// Fills a gem pack's cell from its exchange record and buys it. The exchange manager grants the diamonds, times the
/// bonus while the player has bought the pack fewer times than constant 301 allows; the cell then redraws the bonus.
class ItemGemShop : public LogicOf<ItemGemShopBase> {
 public:
  /// TbDataConfig: exchange id|purchases with the bonus|multiple, for each pack that has one.
  static constexpr int kGemBonuses = 301;

  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;

  void RefreshMultiple();
  /// The app store may name its prices only after the page was first shown, so each showing asks again.
  void RefreshPrice() const;
  void Purchase();

  int Multiple() const { return _multiple; }
  bool IsMultiple() const { return _isMultiple; }

 private:
  int _exchangeId = 0;
  int _multiple = 0;
  bool _isMultiple = false;
};

}  // namespace velmarsk
