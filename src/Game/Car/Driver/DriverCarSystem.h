#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Car/AbstractCarSystem.h"

namespace velmarsk {

class CarModelLogic;

/// Builds the run's car from its records and places it at the spawn point, and keeps what the run has collected.
class DriverCarSystem : public AbstractCarSystem {
 public:
  using AbstractCarSystem::AbstractCarSystem;

  /// CreateCar.
  void Initialize() override;
  void CreateCar();

  /// Empty until the car is placed, and when its template cannot be had.
  Ref<CarModelLogic> DriverCar;
  /// The pickups of the run, paid out as gold.
  int CurNumerical = 0;
};

}  // namespace velmarsk
