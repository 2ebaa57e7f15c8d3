#pragma once

#include <vector>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Map/WallBase.h"

namespace velmarsk {

/// Plays the wall's hit whenever BloodUpdate comes, while the wall is enabled.
class WallLogic : public LogicOf<WallBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// "Wall_Hit", then "Wall_Idle", in the same call; the health is not read.
  void OnBeHit(const std::vector<int>& blood);
};

}  // namespace velmarsk
