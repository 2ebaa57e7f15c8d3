#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class ItemPropBase;
class Text;
class TextPlus;

namespace UI::Hanging {

/// The quick patrol window: hours of patrol earnings at once, for energy or after an ad, each a few times a period.
class PatrolQuickEarningsPopBase : public BaseUI {
 public:
  /// Hides the ad button when none is left.
  void UpdateADTimes(int times);
  /// Shows what is left and hides the energy button when none is.
  void UpdateBuyTimes(int times);
  int CanWatchADTimes() const { return _canWatchADTimes; }
  void SetCanWatchADTimes(int times) { UpdateADTimes(times); }
  int CanBuyTimes() const { return _canBuyTimes; }
  void SetCanBuyTimes(int times) { UpdateBuyTimes(times); }

  void ClickAD() { OnClickAD(); }
  void ClickPower() { OnClickPower(); }
  void ClickClose() { OnClickClose(); }

  Ref<ItemPropBase> Prefab;
  Ref<GameObject> ADBtn;
  Ref<GameObject> PowerBtn;
  Ref<GameObject> Content;
  Ref<TextPlus> RemainBuyTimesText;
  Ref<Text> CostText;

  Action OnClickClose;
  Action OnClickAD;
  Action OnClickPower;

 private:
  int _canWatchADTimes = 0;
  int _canBuyTimes = 0;

  TEMPLATE_FIELDS(PatrolQuickEarningsPopBase, BaseUI, Prefab, ADBtn, PowerBtn, Content, RemainBuyTimesText, CostText,
                  ClickAD, ClickPower, ClickClose)
};

}  // namespace UI::Hanging
}  // namespace velmarsk
