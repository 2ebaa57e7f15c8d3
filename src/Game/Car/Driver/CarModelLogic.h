#pragma once

#include <memory>

#include "Engine/Base/Math.h"
#include "Engine/Scene/Layers.h"
#include "Game/Car/Driver/CarModelBase.h"
#include "Game/Car/PausedMotion.h"

namespace velmarsk {

class AudioSource;
class CarModelData;
class CarSimpleWeaponModule;
class CarSkeletonModel;
class GameObject;

/// Drives the run's car: motor, brake, tilt and boost on its body in the fixed step; fuel, standing still and the end
/// point in the frame; the ground under it at the end of each frame. It reports the end of the run to CarManager.
class CarModelLogic : public LogicOf<CarModelBase> {
 public:
  CarModelLogic();
  ~CarModelLogic() override;

  // The HUD's buttons, and the keys W, Tab, A and D.
  void Acceleration() { _clickPowerTemp = 1; }
  void GasBrakeRelease() { _clickPowerTemp = 0; }
  void RotateUp() { _rotateTemp = 1; }
  void RotateDown() { _rotateTemp = -1; }
  void RotateRelease() { _rotateTemp = 0; }
  /// Does nothing without boost fuel.
  void BoostingDown() { _boostingTemp = _currentBoostFuel > 0; }
  void BoostingRelease() { _boostingTemp = false; }
  void ResetInput();
  void ResetTimer();

  void SetCarData(std::shared_ptr<CarModelData> data);
  const std::shared_ptr<CarModelData>& CarData() const { return _carData; }

  /// Units along x from the spawn point; negative behind it.
  float GetCurDistance() const;
  /// The car's right, or its left while it lies upside down.
  Vec2 GetForwardDirection() const;
  Vec2 GetExtraBoostForce() const;
  GameObject& GetTransFrom() const { return _view->Object(); }
  /// The attack of the car's figure, as its gun fires.
  void OnFire();
  void CheckWeaponUpdate();

  // Each gives the view's override while its IsDebugAttr is on, and the run's number otherwise.
  float GetMaxFuel() const;
  float GetMaxBoostFuel() const;
  float GetMaxSpeed() const;
  float GetMotoPower() const;
  float GetDecelerationSpeed() const;
  float GetBoostForce() const;
  float GetRotateForce() const;
  float GetSpeedThreshold() const;
  float GetStopTimeThreshold() const;
  float GetFuelCost() const;
  float GetBoostFuelCost() const;
  float GetDamageFuelLoss() const;

  bool IsGrounded() const { return _isGrounded; }
  bool IsBoosting() const { return _boostingTemp; }
  float CurrentFuel() const { return currentFuel; }
  float CurrentBoostFuel() const { return _currentBoostFuel; }
  bool IsPauseCar() const { return _isPauseCar; }
  CarSkeletonModel* Skeleton() const { return skeletonModel.Get(); }
  /// Null without a gun.
  CarSimpleWeaponModule* Weapon() const { return carSimpleWeapon.get(); }

 protected:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void ResetData();
  void TestKey();
  void FixedStep();
  void FrameStep();
  /// Whether the car stands on the ground, and a quicker fall from high up.
  void ProbeGround();
  void CheckCarStop();
  void SetFuelUIUpdate();
  void CheckLossFuelCdUpdate();
  void OnMapItemHit(const Collision& collision);
  void OnEndPoint();
  void OnPauseCar(bool paused);

  std::shared_ptr<CarModelData> _carData;
  bool _isInit = false;
  bool _isGrounded = false;
  static constexpr float _groundDistance = 2.1f;
  int _rotateTemp = 0;
  float _clickPowerTemp = 0;
  bool _boostingTemp = false;
  float _carPower = 0;
  Vec2 _curForce{0};
  float currentFuel = 0;
  float _currentBoostFuel = 0;
  float _fuelTimer = 0;
  float _stopTimer = 0;
  float _checkUITime = 0;
  float _dmgFuelLossTimer = 0;
  float isRegisterEndTime = 0;
  bool _hasStartedMoving = false;
  bool _isInDmgLossCd = false;
  bool _isTipFuelLess = false;
  bool _isPauseCar = false;
  PausedMotion _pausedMotion;
  LayerMask _checkGroundMask = 0;
  Ref<AudioSource> _audioSource;
  Ref<CarSkeletonModel> skeletonModel;
  std::unique_ptr<CarSimpleWeaponModule> carSimpleWeapon;
};

}  // namespace velmarsk
