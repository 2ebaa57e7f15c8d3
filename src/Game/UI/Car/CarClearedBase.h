#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class CommonBarBase;
class Text;

/// The result of a car run: why it ended, how far the car went, what it collected and how near the next distance box
/// is. Its parameters are the CarDeadType and the distance.
class CarClearedBase : public BaseUI {
 public:
  void OnClose() { OnCloseAction(); }
  /// The run is left only through the close button.
  void OnBgBlackClick() override {}

  Action OnCloseAction;
  Ref<GameObject> zeroSpeedTip;
  Ref<GameObject> fuelEmptyTip;
  Ref<GameObject> finalTip;
  Ref<Text> distanceText;
  /// Holds the item cells of the reward, and nothing else.
  Ref<GameObject> contentReward;
  /// Stands in the reward's place when the car collected nothing.
  Ref<GameObject> rewardEmpty;
  Ref<CommonBarBase> distanceBar;

  TEMPLATE_FIELDS(CarClearedBase, BaseUI, zeroSpeedTip, fuelEmptyTip, finalTip, distanceText, contentReward,
                  rewardEmpty, distanceBar, OnClose)
};

}  // namespace velmarsk
