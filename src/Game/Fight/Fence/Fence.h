#pragma once

#include "Game/Fight/Fence/IFence.h"

namespace velmarsk {

class FenceLogic;

/// A fence that, while the role stays in contact, takes a share of the role's current health at a fixed interval,
/// both from tuning constant 517.
class Fence final : public IFence {
 public:
  /// Reads "share per 10000|seconds" of tuning constant 517.
  Fence();

  /// Also binds the view's FenceLogic to this fence, adding a view when there is none.
  void SetGameObject(Ref<GameObject> obj) override;
  void OnUpdate() override;
  void BodyColliderTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) override;
  void BodyColliderKeepOnceTrigger(const std::shared_ptr<ICharacter>& /*target*/, bool /*inSide*/) override {}
  /// Contact starts or stops the ticks.
  void BodyColliderKeepDmgTrigger(const std::shared_ptr<ICharacter>& target, bool inSide) override;

  /// Per 10000 of the target's current health, each tick.
  const int AttackValue;
  /// Seconds between ticks.
  const float CDTime;

 private:
  /// The damage, truncated, at each tick of contact.
  void BodyColliderDmgUpdate();

  Ref<FenceLogic> _fenceLogic;
};

}  // namespace velmarsk
