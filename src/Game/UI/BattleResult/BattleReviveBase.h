#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Button;
class Text;

/// The view of the offer to bring the dead role back, for a revive coin or an ad, with ten seconds on the clock.
class BattleReviveBase : public BaseUI {
 public:
  void OnShow() override;

  float RemainTime() const { return _remainTime; }
  void SetRemainTime(float value);

  void OnClickBuy() { OnBuyClick(); }
  void OnClickAD() { OnADClick(); }

  Ref<Text> _remainTimeText;
  Ref<Text> _reviveCoinNumText;
  Ref<Button> _buyBtn;
  /// Seconds; never below 0.
  float _remainTime = 0;

  /// When the clock would go below 0.
  Action OnDeadLine;
  Action OnBuyClick;
  Action OnADClick;

  TEMPLATE_FIELDS(BattleReviveBase, BaseUI, _remainTimeText, _reviveCoinNumText, _buyBtn, OnClickBuy, OnClickAD)
};

}  // namespace velmarsk
