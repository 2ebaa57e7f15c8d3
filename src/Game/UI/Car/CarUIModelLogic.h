#pragma once

#include "Game/UI/Car/CarUIModelBase.h"

namespace velmarsk {

/// Shows a car in its colours, or as a black shape with a padlock.
class CarUIModelLogic : public LogicOf<CarUIModelBase> {
 public:
  void SetLock(bool isLocked) const {
    const Color tint = isLocked ? kBlack : kWhite;
    _view->lockNode->SetActive(isLocked);
    _view->SetSkeletonGraphicColor(tint);
    _view->SetLeftWheelImageColor(tint);
    _view->SetRightWheelImageColor(tint);
  }
};

}  // namespace velmarsk
