#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Button;
class Text;
class TextPlus;

/// The window that refills energy, for diamonds or for an ad.
class EnergyBuyBase : public BaseUI {
 public:
  enum Kind { kDiamond = 1, kAd = 2 };

  void Init() { OnInit(); }
  void BuyUseDiamond() { OnClickBuy(kDiamond); }
  void BuyUseAd() { OnClickBuy(kAd); }
  void AdTimesUseUp() { OnAdTimesUseUp(); }

  /// The row of TbEnergy.
  int Type = 1001;
  Ref<Text> DiamondGetEnergy;
  Ref<Text> ADGetEnergy;
  Ref<TextPlus> DiamondRemainTimes;
  Ref<TextPlus> ADRemainTimes;
  Ref<Text> DiamondCost;
  Ref<Button> DiamondBuyBtn;
  Ref<Button> ADBuyBtn;
  Ref<GameObject> DiamondPanel;
  /// Stands in for the ad button once the day's ads are used up.
  Ref<Button> ADBuyBtnClose;

  int DiamondMaxBuyTimes = 0;
  int ADMaxBuyTimes = 0;
  Action OnInit;
  ActionOf<int> OnClickBuy;
  Action OnAdTimesUseUp;

  TEMPLATE_FIELDS(EnergyBuyBase, BaseUI, Type, DiamondGetEnergy, ADGetEnergy, DiamondRemainTimes, ADRemainTimes,
                  DiamondCost, DiamondBuyBtn, ADBuyBtn, DiamondPanel, ADBuyBtnClose, Init, BuyUseDiamond, BuyUseAd,
                  AdTimesUseUp)
};

}  // namespace velmarsk
