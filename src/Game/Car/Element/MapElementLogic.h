#pragma once

#include "Core/View/ComponentLogic.h"
#include "Game/Car/Element/MapElementBase.h"

namespace velmarsk {

/// The behaviour of a stage's thing: while enabled it hears its view's first hit through two hooks that each kind
/// overrides as it needs.
class MapElementLogic : public LogicOf<MapElementBase> {
 public:
  virtual void OnTriggerAttackEnter(Collider& /*other*/, ItemSplitTrigger& /*relay*/) {}
  virtual void OnCollisionEnter2D(const Collision& /*collision*/, ItemSplitTrigger& /*relay*/) {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void TriggerEntered(Collider& other, ItemSplitTrigger& relay) { OnTriggerAttackEnter(other, relay); }
  void CollisionEntered(const Collision& collision, ItemSplitTrigger& relay) { OnCollisionEnter2D(collision, relay); }
};

}  // namespace velmarsk
