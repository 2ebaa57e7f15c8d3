/*
 * Owns the three systems of a car run, sets them up, updates them and passes values between them,
 * such as speed and fuel to the HUD. The HUD calls do nothing while there is no HUD system. A run
 * ends in steps: StartDead notes the cause, DeadUpdate lets the delay pass, and Dead stores the
 * distance and shows the outcome. IsStartDead and IsGameOver mark how far that has come.
 */
#include "Game/Car/CarManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Core/Plugins/TaTool.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Car/Driver/DriverCarSystem.h"
#include "Game/Car/Map/CarFollowCamera.h"
#include "Game/Car/Map/CarMapSystem.h"
#include "Game/Car/UI/CarUISystem.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/FightManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Car/Data/UserCar.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

/// How long the car coasts after running dry or reaching the end point before the run is over.
constexpr float kDeadDelay = 2.0f;
constexpr std::string_view kRunEndEvent = "car_count";

}  // namespace

CarManager::CarManager() = default;

CarManager::~CarManager() {
  // The bodies must not stay frozen for whatever comes after the car run.
  Physics::SetFrozen(false);
}

// All three systems are made before any is initialized, so Initialize may reach the others through
// the manager. The canvas and the camera have to be set by then.
void CarManager::Initial() {
  // Those of the last run go first, so that no two of a kind listen at once.
  _driverCarSystem.reset();
  _carMapSystem.reset();
  _carUISystem.reset();
  _carMapSystem = std::make_unique<CarMapSystem>(*this);
  _carUISystem = std::make_unique<CarUISystem>(*this, CarUICanvas);
  _driverCarSystem = std::make_unique<DriverCarSystem>(*this);
  _pauseWindowOpen = false;
  // Asked of the host and not assumed, so a run that starts without the focus starts frozen.
  _hasFocus = Host::Instance().hasFocus;
  UpdatePhysicsFreeze();
  InitNesSystem();
  InitCameraWithPlayer();
  IsStartDead = false;
  IsGameOver = false;
  _deadTime = 0;
}

void CarManager::InitNesSystem() {
  for (AbstractCarSystem* system : Systems()) {
    if (system) {
      system->Initialize();
    }
  }
}

// This order holds for both setup and updates: HUD, map, then driver, so the driver finds the
// other two ready. Entries are null before Initial, which is why the loops test them.
std::array<AbstractCarSystem*, 3> CarManager::Systems() const {
  return {_carUISystem.get(), _carMapSystem.get(), _driverCarSystem.get()};
}

void CarManager::InitCameraWithPlayer() {
  _carFollowCamera = FollowCamera ? FollowCamera->GetComponent<CarFollowCamera>() : nullptr;
}

void CarManager::StartGame() {
  InitCameraWithPlayer();
  IsStartDead = false;
  IsGameOver = false;
}

void CarManager::OnUpdate() {
  // Comes before the systems, which therefore already see IsGameOver in the frame in which the
  // delay runs out. They go on being updated after that.
  DeadUpdate();
  for (AbstractCarSystem* system : Systems()) {
    if (system) {
      system->OnUpdate();
    }
  }
}

void CarManager::StartDead(FightConst::CarDeadType type) {
  // The first cause counts; later ones neither replace it nor restart the delay.
  if (IsStartDead) {
    return;
  }
  EventCenter::Instance().Emit<bool>(EventId::PauseCar, true);
  DeadType = type;
  IsStartDead = true;
  // This cause ends the run at once, without the delay. Setting IsGameOver keeps DeadUpdate from
  // calling Dead a second time.
  if (type == FightConst::CarDeadType::ZeroSpeed) {
    IsGameOver = true;
    Dead();
  }
}

void CarManager::DeadUpdate() {
  if (!IsStartDead || IsGameOver) {
    return;
  }
  // At 120 frames a second the delay takes about 240 calls. The flag is set before Dead, so that
  // this happens once a run.
  _deadTime += Time::Delta();
  if (_deadTime >= kDeadDelay) {
    IsGameOver = true;
    Dead();
  }
}

void CarManager::Dead() {
  TaTool::PostEvent(kRunEndEvent);
  const int distance = GetCurDistance();
  // The record is stored before the two endings part, so it counts for both. A register fight gets
  // the end video in place of the result window.
  SetMaxDistance(distance);
  if (FightParam.IsRegisterFight) {
    StartPlayVideo();
    return;
  }
  UIManager::Instance().OpenUI(UIDataInfo::CarCleared, {DeadType, distance});
}

int CarManager::GetCurDistance() const {
  const CarModelLogic* car = DriverCar();
  const float carX = car ? car->GetTransFrom().Position().x : GetSpawnPoint().x;
  // The car drives towards lower x. From a spawn at 10 to -25.3 is 35.3, which rounds up to 36.
  // Behind the spawn, at 12.5, the difference of -2.5 rounds up to -2 and gives 2. Without a car
  // the result is 0.
  return std::abs(CeilToInt(GetSpawnPoint().x - carX));
}

void CarManager::SetMaxDistance(int distance) const {
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(FightParam.CarId);
  // Writes only a true improvement; an equal distance or an unknown car changes nothing.
  if (car && car->MaxDistance < distance) {
    car->SetMaxDistance(distance);
  }
}

// Null before the driver system exists or while it has no car, so callers must test it.
CarModelLogic* CarManager::DriverCar() const {
  return _driverCarSystem ? _driverCarSystem->DriverCar.Get() : nullptr;
}

Vec3 CarManager::GetSpawnPoint() const {
  return _carMapSystem ? _carMapSystem->GetSpawnPoint() : Vec3(0);
}

void CarManager::AddCarNumerical(int value) {
  // Once the result shows the haul, a coin that the rolling car still touches must not make it pay more than it says.
  if (IsGameOver) {
    return;
  }
  if (!_driverCarSystem) {
    if (_carUISystem) {
      _carUISystem->UpdateCarNumerical(0);
    }
    return;
  }
  // The driver system keeps the sum, and the HUD is given the new total, not the step.
  _driverCarSystem->CurNumerical += value;
  if (_carUISystem) {
    _carUISystem->UpdateCarNumerical(_driverCarSystem->CurNumerical);
  }
}

int CarManager::GetCarNumerical() const {
  return _driverCarSystem ? _driverCarSystem->CurNumerical : 0;
}

void CarManager::SetSpeed(float speed) const {
  if (_carUISystem) {
    _carUISystem->SetSpeed(speed);
  }
}

void CarManager::SetFuel(float ratio) const {
  if (_carUISystem) {
    _carUISystem->SetFuel(ratio);
  }
}

void CarManager::SetBoostFuel(float ratio) const {
  if (_carUISystem) {
    _carUISystem->SetBoostFuel(ratio);
  }
}

void CarManager::DoShowBoosterOverTip() const {
  if (_carUISystem) {
    _carUISystem->DoShowBoosterOverTip();
  }
}

void CarManager::DoShowFuelOverTip() const {
  if (_carUISystem) {
    _carUISystem->DoShowFuelOverTip();
  }
}

void CarManager::SetCarLoadCompleteUI(const CarModelData* data) const {
  if (_carUISystem) {
    _carUISystem->SetCarLoadCompleteUI(data);
  }
}

void CarManager::StartPlayVideo() const {
  if (_carUISystem) {
    _carUISystem->PlayEndVideo();
  }
}

void CarManager::OnButtonPlayClick() const {
  StartFirstBattle();
}

void CarManager::StartFirstBattle() {
  // The type needs `velmarsk::` because the plain name finds the member FightParam in here. Before
  // `::` only types and namespaces are looked up, so `FightParam::kNormal` works without it.
  velmarsk::FightParam& param = FightManager::Instance().FightParam;
  const int chapter = UserManager::Instance().ChapterSelected;
  param.Diff = FightParam::kNormal;
  param.TableId = chapter;
  param.FightLevelID = Tables().TBPlayLevelMain[chapter].Level;
  // The parameters are shared with FightManager, so buffs of an earlier fight would otherwise
  // carry over. Everything is filled in before the scene changes.
  param.BuffList.clear();
  GameSceneManager::Instance().SetState(SceneName::Fight);
}

void CarManager::SetFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  UpdatePhysicsFreeze();
}

void CarManager::SetPauseWindowOpen(bool open) {
  _pauseWindowOpen = open;
  UpdatePhysicsFreeze();
}

// Clears both causes, whatever the real focus is, so that physics runs again after the car scene.
// The next Initial asks the host for the focus anew.
void CarManager::LeaveRun() {
  _pauseWindowOpen = false;
  _hasFocus = true;
  UpdatePhysicsFreeze();
}

void CarManager::UpdatePhysicsFreeze() const {
  // Worked out from both causes each time: closing the pause window while the focus is away leaves
  // the bodies frozen, and so does regaining the focus while the window is open.
  Physics::SetFrozen(!_hasFocus || _pauseWindowOpen);
}

}  // namespace velmarsk
