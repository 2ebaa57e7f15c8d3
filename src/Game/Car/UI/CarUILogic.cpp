/*
 * Connects the HUD's view to the run: OnAwake binds the view's actions, nearly all of them
 * straight to the driver's car, and the setters turn values into needle angles, tips and text. The
 * car is looked up at each press and not stored, so the buttons reach whichever car the manager
 * has at that moment. The needle setters rely on the sweeps that the view works out before OnStart
 * runs here.
 */
#include "Game/Car/UI/CarUILogic.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"

namespace velmarsk {
namespace {

/// Units a second at the far end of the speed dial.
constexpr float kFullDialSpeed = 120;
constexpr float kBoosterTipFade = 3;
constexpr float kBarsFade = 3;

/// The run's car, for the buttons; they do nothing until it is there.
CarModelLogic* Car() {
  return CarManager::Instance().DriverCar();
}

/// A button's input to the run's car, once there is one.
template <void (CarModelLogic::*Input)()>
void ToCar() {
  if (CarModelLogic* car = Car()) {
    (car->*Input)();
  }
}

}  // namespace

void CarUILogic::OnAwake() {
  CarUIBase& view = *_view;
  // The method is a template argument, so each of these is a plain function, and the action holds
  // no car pointer that could outlive its car.
  view.OnGasClickAction = &ToCar<&CarModelLogic::Acceleration>;
  view.OnReleaseGasBrakekAction = &ToCar<&CarModelLogic::GasBrakeRelease>;
  view.OnRotateUpClickAction = &ToCar<&CarModelLogic::RotateUp>;
  view.OnRotateDownClickAction = &ToCar<&CarModelLogic::RotateDown>;
  view.OnReleaseRotateAction = &ToCar<&CarModelLogic::RotateRelease>;
  view.OnBoostingDownAction = &ToCar<&CarModelLogic::BoostingDown>;
  view.OnBoostingReleaseClickAction = &ToCar<&CarModelLogic::BoostingRelease>;
  view.OnPauseAction = {this, &CarUILogic::OnPause};
}

void CarUILogic::OnEnabled() {
  // Nothing else here switches the tips off, so a HUD that is enabled again would still have those
  // of its last use active.
  _view->boosterOverTip->Object().SetActive(false);
  _view->fuelOverTip->Object().SetActive(false);
}

void CarUILogic::OnStart() {
  SetSpeed(0);
  SetFuel(1);
  SetBoostFuel(1);
}

void CarUILogic::SetSpeed(float speed) {
  // The needle turns towards smaller angles as the speed grows. With a first angle of 120 and a
  // sweep of 240, a speed of 60 gives 0 and a speed of 120 gives -120.
  _view->speedArrow->SetRotation(_view->speedAngleRange.x + speed / -kFullDialSpeed * _view->MaxSpeedAngleRange);
}

void CarUILogic::SetFuel(float ratio) {
  // A ratio of 0 rests at the first angle and 1 is a full sweep below it: from 90 with a sweep of
  // 180, a quarter gives 45.
  _view->fuelArrow->SetRotation(_view->fuelAngleRange.x - _view->MaxFuelAngleRange * ratio);
}

void CarUILogic::SetBoostFuel(float ratio) {
  _view->boostFuelArrow->SetRotation(_view->boostFuelAngleRange.x - _view->MaxBoostFuelAngleRange * ratio);
}

void CarUILogic::UpdateCarNumerical(int value) {
  _view->timeText->SetText(std::to_string(value));
}

void CarUILogic::DoShowBoosterOverTip() {
  Text& tip = *_view->boosterOverTip;
  tip.Object().SetActive(true);
  // An earlier fade leaves the alpha at 0, so without this a second showing would not be seen.
  tip.SetColor(tip.GetColor().WithAlpha(1));
  Tween::Fade(&tip, 0, kBoosterTipFade);
}

void CarUILogic::DoShowFuelOverTip() {
  _view->fuelOverTip->Object().SetActive(true);
}

void CarUILogic::SetCarLoadCompleteUI(const CarModelData* data) {
  if (data) {
    _view->boosterButton->SetActive(data->MaxBoostFuel > 0);
  }
}

void CarUILogic::PlayEndVideo() {
  for (const Ref<Image>& bar : {_view->topBlackImg, _view->bottomBlackImg}) {
    bar->Object().SetActive(true);
    bar->SetColor(bar->GetColor().WithAlpha(0));
    Tween::Fade(bar, 1, kBarsFade);
  }
  ClipPlayer& player = *_view->videoPlayer;
  // The listener is added at each playing; if the old one stayed, a second playing would start the
  // battle twice at its end.
  player.loopPointReached.RemoveAllListeners();
  player.loopPointReached += {this, &CarUILogic::OnVideoEnd};
  player.Play();
}

void CarUILogic::OnVideoEnd() {
  CarManager::StartFirstBattle();
}

void CarUILogic::OnPause() {
  CarManager& manager = CarManager::Instance();
  // Once the run is ending, its result is on the way; a pause then would open over the lobby.
  if (manager.IsStartDead || !Car()) {
    return;
  }
  EventCenter::Instance().Emit<bool>(EventId::PauseCar, true);
  manager.SetPauseWindowOpen(true);
  UIManager::Instance().OpenUI(UIDataInfo::CarPausePop, {manager.GetCurDistance()});
}

}  // namespace velmarsk
