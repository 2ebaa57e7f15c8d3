#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class TextPlus;

/// The first-purchase gift's window: the three days' rewards, and the buy button, the claim button or the time until
/// the next day opens.
class FirstPayBase : public BaseUI {
 public:
  void OnPayClick() { onPayClick(); }
  void OnClaimClick() { onClaimClick(); }

  Ref<GameObject> RewardContentDay1;
  Ref<GameObject> RewardContentDay2;
  Ref<GameObject> RewardContentDay3;
  Ref<GameObject> BtnBuy;
  Ref<GameObject> BtnClaim;
  Ref<GameObject> Time;
  Ref<TextPlus> TextTime;
  Action onPayClick;
  Action onClaimClick;

  TEMPLATE_FIELDS(FirstPayBase, BaseUI, RewardContentDay1, RewardContentDay2, RewardContentDay3, BtnBuy, BtnClaim, Time,
                  TextTime, OnPayClick, OnClaimClick)
};

}  // namespace velmarsk
