#pragma once

#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Text;

/// The car run stands still under it: how far the car has come, and the ways on or home. Its parameter is the
/// distance.
class CarPausePopBase : public BaseUI {
 public:
  void OnClose() { OnCloseAction(); }
  void OnHome() { OnHomeAction(); }
  /// Only the two buttons leave the pause.
  void OnBgBlackClick() override {}

  Action OnCloseAction;
  Action OnHomeAction;
  Ref<Text> distanceText;
  /// Left empty: a run pays only at its end.
  Ref<GameObject> contentReward;

  TEMPLATE_FIELDS(CarPausePopBase, BaseUI, distanceText, contentReward, OnClose, OnHome)
};

}  // namespace velmarsk
