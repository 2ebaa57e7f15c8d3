#pragma once

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// What the next car run is, or the current one. Whoever starts a run fills it in before changing the scene.
struct CarFightParam {
  int CarId = 0;
  /// The introductory run of the very first launch.
  bool IsRegisterFight = false;
};

/// Owns the car run.
class CarManager : public Singleton<CarManager> {
 public:
  CarFightParam FightParam;
};

}  // namespace velmarsk
