/*
 * Turns the player's input into forces on the car's body and decides when the run ends. Buttons
 * and keys only set small input flags; FixedStep reads them and pushes the body, FrameStep handles
 * fuel, gauges, the hit cool-down and the gun, and ProbeGround finds the ground that the motor
 * needs. The steps do nothing until OnStart has set _isInit, and most also wait for SetCarData. An
 * end is reported through CarManager::StartDead, whose IsStartDead then stops the fuel and
 * standstill checks.
 */
#include "Game/Car/Driver/CarModelLogic.h"

#include "Core/Event/EventCenter.h"
#include "Core/Event/EventId.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Particles.h"
#include "Game/Car/CarConst.h"
#include "Game/Car/CarManager.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Weapon/CarSimpleWeaponModule.h"
#include "Game/Car/Weapon/CarSkeletonModel.h"

namespace velmarsk {
namespace {

using FightConst::CarDeadType;

constexpr float kProbeLength = 1000;
/// Higher than this above the ground, the car falls with three more gravities.
constexpr float kFarFall = 15;
constexpr float kFarFallGravities = 3;
// Compared with the cosine of the angle between the car's up and straight down: above 0.5 means
// less than 60 degrees from lying on its roof.
constexpr float kUpsideDown = 0.5f;
constexpr float kIntroDistance = 1500;
constexpr float kIntroTestPeriod = 1;
constexpr float kFuelPeriod = 1;
constexpr float kGaugePeriod = 0.5f;
/// At or below this much fuel the low-fuel tip shows, once a run.
constexpr float kLowFuel = 9;
constexpr float kSmallestSpeed = 0.00001f;

// Gives zero for a body that hardly moves, which avoids a division by zero and leaves a still car
// without a braking force.
Vec2 DirectionOf(Vec2 velocity) {
  const float speed = glm::length(velocity);
  return speed > kSmallestSpeed ? velocity / speed : Vec2(0);
}

}  // namespace

CarModelLogic::CarModelLogic() = default;
CarModelLogic::~CarModelLogic() = default;

void CarModelLogic::OnEnabled() {
  _view->SetOnFixedUpdateAction({this, &CarModelLogic::FixedStep});
  _view->SetOnUpdateAction({this, &CarModelLogic::FrameStep});
  _view->SetOnLateUpdateAction({this, &CarModelLogic::ProbeGround});
  _view->OnColliderMapItemAction = {this, &CarModelLogic::OnMapItemHit};
  _view->OnColliderEndPointAction = {this, &CarModelLogic::OnEndPoint};
  EventCenter::Instance().On<bool>(EventId::PauseCar, {this, &CarModelLogic::OnPauseCar});
  _isPauseCar = false;
  ResetInput();
  ResetTimer();
}

void CarModelLogic::OnDisabled() {
  _view->OnColliderMapItemAction = {};
  _view->OnColliderEndPointAction = {};
  EventCenter::Instance().Off<bool>(EventId::PauseCar, {this, &CarModelLogic::OnPauseCar});
}

void CarModelLogic::OnStart() {
  _audioSource = _view->Object().GetComponent<AudioSource>();
  if (_view->wheelParticle) {
    _view->wheelParticle->emitting = false;
  }
  if (_view->smoke) {
    _view->smoke->emitting = false;
  }
  skeletonModel = _view->Object().GetComponentInChildren<CarSkeletonModel>();
  ResetData();
  _checkGroundMask = Layer::MaskOf({CarLayer::Ground});
  _isInit = true;
}

void CarModelLogic::OnDestroyed() {
  _isInit = false;
}

void CarModelLogic::ResetInput() {
  _clickPowerTemp = 0;
  _rotateTemp = 0;
  _boostingTemp = false;
}

// _hasStartedMoving must be cleared with the timers, or a car waiting at the spawn point would
// count as one that has stopped.
void CarModelLogic::ResetTimer() {
  _stopTimer = 0;
  _hasStartedMoving = false;
  _fuelTimer = 0;
  _dmgFuelLossTimer = 0;
  _isInDmgLossCd = false;
  _isTipFuelLess = false;
}

void CarModelLogic::SetCarData(std::shared_ptr<CarModelData> data) {
  _carData = std::move(data);
  ResetData();
}

// Runs from both SetCarData and OnStart, whichever comes first. The data may arrive before
// skeletonModel is found, in which case the call from OnStart names the bone. Each call fills both
// tanks.
void CarModelLogic::ResetData() {
  if (!_carData) {
    return;
  }
  currentFuel = GetMaxFuel();
  _currentBoostFuel = GetMaxBoostFuel();
  if (!_carData->WeaponAttr) {
    carSimpleWeapon.reset();
    return;
  }
  // Made once, so the second call doesn't build another weapon.
  if (!carSimpleWeapon) {
    carSimpleWeapon = std::make_unique<CarSimpleWeaponModule>();
    carSimpleWeapon->Init(_carData, _view->weaponTransform);
    carSimpleWeapon->OnFire = {this, &CarModelLogic::OnFire};
  }
  if (skeletonModel) {
    skeletonModel->SetBone(_carData->FireBoneName());
  }
}

float CarModelLogic::GetCurDistance() const {
  return GetTransFrom().Position().x - CarManager::Instance().GetSpawnPoint().x;
}

Vec2 CarModelLogic::GetForwardDirection() const {
  const GameObject& car = GetTransFrom();
  // On its roof the car's right points backwards: turned by 180 degrees, Right is (-1, 0) and the
  // result (1, 0), so motor and boost still push ahead.
  const bool upsideDown = glm::dot(car.Up(), Vec2(0, -1)) > kUpsideDown;
  return upsideDown ? -car.Right() : car.Right();
}

Vec2 CarModelLogic::GetExtraBoostForce() const {
  return GetForwardDirection() * GetBoostForce();
}

void CarModelLogic::OnFire() {
  if (skeletonModel) {
    skeletonModel->PlayAttackAnimation();
  }
}

void CarModelLogic::CheckWeaponUpdate() {
  // A car with an engine skill but no gun has nothing to tick.
  if (carSimpleWeapon) {
    carSimpleWeapon->OnUpdate();
  }
}

// This getter and those below read _carData without a test unless IsDebugAttr is on, so callers
// check it first.
float CarModelLogic::GetMaxFuel() const {
  return _view->IsDebugAttr ? _view->DebugMaxFuel : static_cast<float>(_carData->MaxFuel);
}

float CarModelLogic::GetMaxBoostFuel() const {
  return _view->IsDebugAttr ? _view->DebugMaxBoostFuel : static_cast<float>(_carData->MaxBoostFuel);
}

float CarModelLogic::GetMaxSpeed() const {
  return _view->IsDebugAttr ? _view->DebugMaxSpeed : _carData->MaxSpeed;
}

float CarModelLogic::GetMotoPower() const {
  return _view->IsDebugAttr ? _view->DebugMotorPower : _carData->MotorPower;
}

float CarModelLogic::GetDecelerationSpeed() const {
  return _view->IsDebugAttr ? _view->DebugDecelerationSpeed : _carData->DecelerationSpeed;
}

float CarModelLogic::GetBoostForce() const {
  return _view->IsDebugAttr ? _view->DebugBoostForce : static_cast<float>(_carData->BoostForce);
}

float CarModelLogic::GetRotateForce() const {
  return _view->IsDebugAttr ? _view->DebugRotateForce : _carData->RotateForce;
}

float CarModelLogic::GetSpeedThreshold() const {
  return _view->IsDebugAttr ? _view->DebugSpeedThreshold : _carData->SpeedThreshold;
}

float CarModelLogic::GetStopTimeThreshold() const {
  return _view->IsDebugAttr ? _view->DebugStopTimeThreshold : _carData->StopTimeThreshold;
}

float CarModelLogic::GetFuelCost() const {
  return _view->IsDebugAttr ? _view->DebugFuelCost : _carData->FuelCost;
}

float CarModelLogic::GetBoostFuelCost() const {
  return _view->IsDebugAttr ? _view->DebugBoostForceFuelCost : static_cast<float>(_carData->BoostForceFuelCost);
}

float CarModelLogic::GetDamageFuelLoss() const {
  return _view->IsDebugAttr ? _view->DebugDamageFuelLoss : _carData->DamageFuelLoss;
}

void CarModelLogic::TestKey() {
  if (Input::WasPressed(Key::W)) {
    Acceleration();
  } else if (Input::WasReleased(Key::W)) {
    GasBrakeRelease();
  }
  if (Input::WasPressed(Key::Tab)) {
    BoostingDown();
  } else if (Input::WasReleased(Key::Tab)) {
    BoostingRelease();
  }
  if (Input::WasPressed(Key::A)) {
    RotateUp();
  } else if (Input::WasPressed(Key::D)) {
    RotateDown();
  }
  if (Input::WasReleased(Key::A) || Input::WasReleased(Key::D)) {
    RotateRelease();
  }
}

void CarModelLogic::FixedStep() {
  // Without the focus the world stands still, and so does the car.
  if (!_isInit || _isPauseCar || !_carData || !_view->rb || !CarManager::Instance().HasFocus()) {
    return;
  }
  RigidBody& body = *_view->rb;
  const Vec2 velocity = body.Velocity();
  const float speed = glm::length(velocity);
  // Only a speed above the limit is cut: with a limit of 2000, a velocity of (2100, 0) becomes
  // (2000, 0) and the motor gives nothing in this step. The boost below still adds its force.
  if (speed > GetMaxSpeed()) {
    _carPower = 0;
    body.SetVelocity(DirectionOf(velocity) * GetMaxSpeed());
  } else {
    _carPower = GetMotoPower();
  }

  // Clearing the angular velocity in each step of a held tilt keeps the spin of earlier steps from
  // adding up.
  if (_rotateTemp != 0) {
    body.ApplyTorque(_rotateTemp > 0 ? GetRotateForce() : -GetRotateForce());
    body.SetAngularVelocity(0);
  }

  const Vec2 forward = GetForwardDirection();
  // The motor needs ground under the wheels, while the boost also pushes in the air. With neither
  // held, the force points against the motion and slows the car.
  if (_clickPowerTemp > 0 || _boostingTemp) {
    _curForce = _isGrounded ? forward * _carPower : Vec2(0);
  } else {
    _curForce = -DirectionOf(body.Velocity()) * GetDecelerationSpeed();
  }
  if (_boostingTemp) {
    _curForce += forward * GetBoostForce();
  }
  body.ApplyForce(_curForce);
}

void CarModelLogic::FrameStep() {
  if (!_isInit || _isPauseCar || !_carData) {
    return;
  }
  TestKey();
  CheckCarStop();
  SetFuelUIUpdate();
  CheckLossFuelCdUpdate();
  CheckWeaponUpdate();
}

// Runs late in the frame, so the fixed steps and checks that follow use this result. A distance of
// 2 counts as grounded and 2.1 no longer does; 20 is in the air and adds the quicker fall.
void CarModelLogic::ProbeGround() {
  if (!_isInit || !_view->rb) {
    return;
  }
  const Vec2 position(GetTransFrom().Position());
  const std::optional<RayHit> hit = Physics::CastRay(position, Vec2(0, -1), kProbeLength, _checkGroundMask);
  // A ray that finds no ground finds the car in the air, and falling into nothing is the farthest fall of all.
  const float distance = hit ? std::abs(hit->point.y - position.y) : kProbeLength;
  _isGrounded = hit && distance < _groundDistance;
  if (distance > kFarFall) {
    RigidBody& body = *_view->rb;
    body.SetVelocity(body.Velocity() + Vec2(0, Physics::Gravity().y * kFarFallGravities * Time::Delta()));
  }
}

void CarModelLogic::CheckCarStop() {
  CarManager& manager = CarManager::Instance();
  if (manager.IsStartDead || !_view->rb) {
    return;
  }
  const float speed = glm::length(_view->rb->Velocity());
  manager.SetSpeed(speed);
  // The introductory run burns no fuel and can't end by standing still. It ends by distance,
  // tested about once a second and in either direction.
  if (manager.FightParam.IsRegisterFight) {
    isRegisterEndTime += Time::Delta();
    if (isRegisterEndTime > kIntroTestPeriod) {
      if (std::abs(GetCurDistance()) > kIntroDistance) {
        manager.StartDead(CarDeadType::ZeroSpeed);
      }
      isRegisterEndTime = 0;
    }
    return;
  }

  if (speed < GetSpeedThreshold()) {
    // A car that hasn't driven yet may stand as long as it likes. Afterwards, with the default
    // thresholds, 3 seconds below 3 units a second end the run.
    if (_hasStartedMoving) {
      _stopTimer += Time::Delta();
      if (_stopTimer >= GetStopTimeThreshold()) {
        manager.StartDead(CarDeadType::ZeroSpeed);
      }
    }
    return;
  }
  _stopTimer = 0;
  // Needs ground and forward speed, so dropping onto the track or rolling back at the start
  // doesn't count as driving.
  if (_isGrounded && _view->rb->Velocity().x > GetSpeedThreshold()) {
    _hasStartedMoving = true;
  }
  // Advances only in frames at or above the speed threshold, so a standing car burns nothing. With
  // 20 fuel and a cost of 3, the tank holds 8 after four periods, which shows the tip, and is
  // empty after seven.
  _fuelTimer += Time::Delta();
  if (_fuelTimer < kFuelPeriod) {
    return;
  }
  currentFuel -= GetFuelCost();
  _fuelTimer = 0;
  // Boost fuel is charged on the same beat as the fuel, if the boost is on at that moment. Once
  // the tank is empty, BoostingDown refuses until it is filled again.
  if (_boostingTemp) {
    _currentBoostFuel -= GetBoostFuelCost();
    if (_currentBoostFuel <= 0) {
      _boostingTemp = false;
      manager.DoShowBoosterOverTip();
    }
  }
  if (currentFuel <= kLowFuel && !_isTipFuelLess) {
    _isTipFuelLess = true;
    manager.DoShowFuelOverTip();
  }
  if (currentFuel <= 0) {
    currentFuel = 0;
    manager.StartDead(CarDeadType::FuelEmpty);
  }
}

void CarModelLogic::SetFuelUIUpdate() {
  _checkUITime += Time::Delta();
  if (_checkUITime < kGaugePeriod) {
    return;
  }
  _checkUITime = 0;
  CarManager& manager = CarManager::Instance();
  // A tank without capacity shows as empty instead of dividing by zero.
  manager.SetFuel(GetMaxFuel() > 0 ? currentFuel / GetMaxFuel() : 0);
  manager.SetBoostFuel(GetMaxBoostFuel() > 0 ? _currentBoostFuel / GetMaxBoostFuel() : 0);
}

void CarModelLogic::CheckLossFuelCdUpdate() {
  if (!_isInDmgLossCd) {
    return;
  }
  _dmgFuelLossTimer += Time::Delta();
  if (_dmgFuelLossTimer >= _carData->DamageFuelLossCd) {
    _isInDmgLossCd = false;
  }
}

void CarModelLogic::OnMapItemHit(const Collision&) {
  // Hits inside the cool-down are free: with one of 1 second, hits at 0 and 0.4 seconds cost fuel
  // once.
  if (!_carData || _isInDmgLossCd) {
    return;
  }
  _isInDmgLossCd = true;
  _dmgFuelLossTimer = 0;
  currentFuel -= GetDamageFuelLoss();
  // The fuel may fall below 0 here; the next full second of driving ends the run.
  CarManager::Instance().SetFuel(GetMaxFuel() > 0 ? currentFuel / GetMaxFuel() : 0);
}

void CarModelLogic::OnEndPoint() {
  CarManager::Instance().StartDead(CarDeadType::Final);
}

// The flag is set even without a body, since both the fixed and the frame step obey it.
void CarModelLogic::OnPauseCar(bool paused) {
  _isPauseCar = paused;
  if (!_view->rb) {
    return;
  }
  _pausedMotion.Follow(*_view->rb, paused);
}

}  // namespace velmarsk
