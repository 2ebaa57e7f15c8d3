#pragma once

#include <memory>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Fence/FenceBase.h"
#include "Game/Fight/Logic/FightGameLogic.h"

namespace velmarsk {

/// Stops every enemy that enters the fence, and leads collider lookups to the fence's model when it has one.
class FenceLogic : public LogicOf<FenceBase, FightGameLogic> {
 public:
  /// Takes the view's trigger reports.
  void OnBase() override;
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }
  std::shared_ptr<IFence> GetFence() const override { return fence; }
  /// Nothing in the battle calls it.
  void SetOwner(std::shared_ptr<IFence> owner) { fence = std::move(owner); }

  /// The view keeps its model alive: nothing else holds a fence.
  std::shared_ptr<IFence> fence;

 private:
  /// An enemy stops moving; other colliders are ignored.
  void OnFenceTrigger(Collider& other);
};

}  // namespace velmarsk
