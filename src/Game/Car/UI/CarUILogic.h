#pragma once

#include "Game/Car/UI/CarUIBase.h"

namespace velmarsk {

class CarModelData;

/// Runs the car run's HUD: it turns the needles, counts what was collected, shows the tips, sends the buttons to the
/// car, pauses the run, and plays the first run's closing scene before its first battle.
class CarUILogic : public LogicOf<CarUIBase> {
 public:
  /// 120 units a second fills the dial; faster turns the needle on past its end.
  void SetSpeed(float speed);
  void SetFuel(float ratio);
  void SetBoostFuel(float ratio);
  void UpdateCarNumerical(int value);
  /// Shown, and faded out over 3 seconds.
  void DoShowBoosterOverTip();
  /// Shown for good.
  void DoShowFuelOverTip();
  /// Only a car with boost fuel has the boost button.
  void SetCarLoadCompleteUI(const CarModelData* data);
  /// The closing scene of the first run, between two bars that darken over 3 seconds; its end starts the battle.
  void PlayEndVideo();
  void OnVideoEnd();

 protected:
  void OnAwake() override;
  void OnEnabled() override;
  void OnStart() override;

 private:
  void OnPause();
};

}  // namespace velmarsk
