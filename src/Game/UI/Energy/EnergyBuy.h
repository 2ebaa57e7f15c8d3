#pragma once

#include <vector>

#include "Game/UI/Energy/EnergyBuyBase.h"

namespace cfg {
struct Energy;
}

namespace velmarsk {

/// Sells energy without the server: for diamonds at a rising price, and for a few ads a day.
class EnergyBuy : public LogicOf<EnergyBuyBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  void Init();
  void Buy(int kind);
  void OnAdTimesUseUp();

  /// The purchases for diamonds ever made on this device, by any player.
  int BuyTimes() const { return _buyTimes; }
  void SetBuyTimes(int times);

 private:
  void BuyUseDiamond();
  void BuyUseAd();
  void RefreshDiamond();
  void RefreshAd();
  void OnDiamondBuyTimesChange(int times);
  void OnAdBuyTimesChange(int times);

  const cfg::Energy* _energy = nullptr;
  std::vector<int> _prices;
  int _buyTimes = 0;
};

}  // namespace velmarsk
