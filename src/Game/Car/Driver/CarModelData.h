#pragma once

#include <memory>
#include <string>

#include "Game/Fight/Attributes/SkillAttributeData.h"

namespace cfg {
struct Car;
}

namespace velmarsk {

class WeaponAttribute;

/// The numbers of one run's car: its table row, the run's tuning constants and what its learnt skills add.
class CarModelData {
 public:
  /// The table row's values, those of the constants and the car's skills; without a row, the defaults and 0.
  static std::shared_ptr<CarModelData> Create(int carId);

  /// Sets the car's own numbers from a modifier that acts on the table's value. The weapon takes it first, whatever
  /// its code.
  void UpdateDataByAttributeData(const SkillAttributeData& attribute);

  /// The bone that carries the gun.
  const std::string& FireBoneName() const;
  int WeaponId() const { return _weaponId; }

  int CarId = 0;
  std::string SkeletalName;
  int MaxFuel = 0;
  /// Burnt in each full second of driving.
  float FuelCost = 0;
  /// Lost on each hit outside the cool-down.
  float DamageFuelLoss = 0;
  /// Seconds.
  float DamageFuelLossCd = 0;
  float MotorPower = 0;
  /// Units a second.
  float MaxSpeed = 2000;
  int BoostForce = 0;
  /// None gives no boost.
  int MaxBoostFuel = 0;
  /// Burnt in each full second of boosting.
  int BoostForceFuelCost = 0;
  float DecelerationSpeed = 0;
  float RotateForce = 0;
  /// Standing still this long, once it has moved, ends the run.
  float StopTimeThreshold = 3.0f;
  /// Slower than this counts as standing still.
  float SpeedThreshold = 3.0f;
  const cfg::Car* carCfgData = nullptr;
  /// Null without a gun.
  std::shared_ptr<WeaponAttribute> WeaponAttr;

 private:
  int _weaponId = 0;
};

}  // namespace velmarsk
