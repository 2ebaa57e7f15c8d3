/*
 * Turns each dial's two angles into an unsigned sweep, ready before the logic's start sets the
 * needles by it.
 */
#include "Game/Car/UI/CarUIBase.h"

namespace velmarsk {

void CarUIBase::OnStart() {
  MaxSpeedAngleRange = std::abs(speedAngleRange.x - speedAngleRange.y);
  MaxFuelAngleRange = std::abs(fuelAngleRange.x - fuelAngleRange.y);
  MaxBoostFuelAngleRange = std::abs(boostFuelAngleRange.x - boostFuelAngleRange.y);
  ComponentBase::OnStart();
}

}  // namespace velmarsk
