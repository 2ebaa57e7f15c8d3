/*
 * Passes a colour on to the car's skeleton or to one wheel; CarUIModelLogic sets all three alike.
 */
#include "Game/UI/Car/CarUIModelBase.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Image.h"

namespace velmarsk {

void CarUIModelBase::SetSkeletonGraphicColor(Color color) const {
  skeletonGraphic->SetColor(color);
}

void CarUIModelBase::SetLeftWheelImageColor(Color color) const {
  leftWheelImage->SetColor(color);
}

void CarUIModelBase::SetRightWheelImageColor(Color color) const {
  rightWheelImage->SetColor(color);
}

}  // namespace velmarsk
