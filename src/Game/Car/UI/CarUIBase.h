#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class ClipPlayer;
class Image;
class Text;

/// The needle's angles at the two ends of a dial, in degrees.
struct AngleRange {
  float min = 0;
  float max = 0;
};

/// The car run's HUD: gas, tilt and boost buttons with separate press and release methods, three dials, the counter of
/// what was collected, two tips, the pause button, and the closing scene of the first run under two black bars.
class CarUIBase : public ComponentBase {
 public:
  void OnGasClick() { OnGasClickAction(); }
  void OnReleaseGasBrake() { OnReleaseGasBrakekAction(); }
  void OnRotateUpClick() { OnRotateUpClickAction(); }
  void OnRotateDownClick() { OnRotateDownClickAction(); }
  void OnReleaseRotateClick() { OnReleaseRotateAction(); }
  void OnBoostingRelease() { OnBoostingReleaseClickAction(); }
  void OnBoostingDown() { OnBoostingDownAction(); }
  void OnPauseClick() { OnPauseAction(); }

  Action OnGasClickAction;
  Action OnReleaseGasBrakekAction;
  Action OnRotateUpClickAction;
  Action OnRotateDownClickAction;
  Action OnReleaseRotateAction;
  Action OnBoostingReleaseClickAction;
  Action OnBoostingDownAction;
  Action OnPauseAction;

  // Written "min max" in the template.
  Vec2 speedAngleRange{0};
  Vec2 fuelAngleRange{0};
  Vec2 boostFuelAngleRange{0};
  Ref<GameObject> speedArrow;
  Ref<GameObject> fuelArrow;
  Ref<GameObject> boostFuelArrow;
  Ref<GameObject> boosterButton;
  Ref<Text> boosterOverTip;
  Ref<Text> fuelOverTip;
  Ref<Text> timeText;
  Ref<ClipPlayer> videoPlayer;
  Ref<Image> topBlackImg;
  Ref<Image> bottomBlackImg;

  /// How far each needle can turn between its two ends; known once the HUD starts.
  float MaxSpeedAngleRange = 0;
  float MaxFuelAngleRange = 0;
  float MaxBoostFuelAngleRange = 0;

  AngleRange SpeedRange() const { return {speedAngleRange.x, speedAngleRange.y}; }
  AngleRange FuelRange() const { return {fuelAngleRange.x, fuelAngleRange.y}; }
  AngleRange BoostFuelRange() const { return {boostFuelAngleRange.x, boostFuelAngleRange.y}; }

 protected:
  /// The dials' ranges, then the logic's start.
  void OnStart() override;

  TEMPLATE_FIELDS(CarUIBase, ComponentBase, speedAngleRange, fuelAngleRange, boostFuelAngleRange, speedArrow, fuelArrow,
                  boostFuelArrow, boosterButton, boosterOverTip, fuelOverTip, timeText, videoPlayer, topBlackImg,
                  bottomBlackImg, OnGasClick, OnReleaseGasBrake, OnRotateUpClick, OnRotateDownClick,
                  OnReleaseRotateClick, OnBoostingRelease, OnBoostingDown, OnPauseClick)
};

}  // namespace velmarsk
