#pragma once

#include "Game/Car/Element/MapElementLogic.h"

namespace velmarsk {

/// A pickup: the car drives through it and the run's haul grows.
class NumericalMapElementBase : public MapElementBase {
 public:
  /// Clears the pickup away, through its destroyer: the picture goes at once, the sparkle and the ding stay a moment.
  void StartDestroy();

  OptionalRef<GameObject> picture;
  OptionalRef<GameObject> collectEffect;

  TEMPLATE_FIELDS(NumericalMapElementBase, MapElementBase, picture, collectEffect)
};

class NumericalMapElementLogic : public LogicOf<NumericalMapElementBase, MapElementLogic> {
 public:
  /// What one pickup adds to the haul, paid out as gold at the end.
  static constexpr int kValue = 25;

  void OnTriggerAttackEnter(Collider& other, ItemSplitTrigger& relay) override;
};

/// Something in the way that only costs the car fuel and speed: tyres, a ramp.
class ObstacleMapElementBase : public MapElementBase {
  TEMPLATE_FIELDS(ObstacleMapElementBase, MapElementBase)
};

class ObstacleMapElementLogic : public LogicOf<ObstacleMapElementBase, MapElementLogic> {};

}  // namespace velmarsk
