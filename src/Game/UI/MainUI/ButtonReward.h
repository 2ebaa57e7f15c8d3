#pragma once

#include "Game/UI/MainUI/ButtonRewardBase.h"

namespace velmarsk {

/// Saves hold these numbers.
enum class RewardBoxState { Unreceived = 0, CanReceive = 1, Received = 2 };

/// Gives a reward box the look of its state.
class ButtonReward : public LogicOf<ButtonRewardBase> {
 public:
  void OnBase() override;

  /// A state that is none of the three looks unreceived.
  void SwitchState(RewardBoxState state) const;
  void SetUnclaimed() const { SwitchState(RewardBoxState::Unreceived); }
  void SetCanClaim() const { SwitchState(RewardBoxState::CanReceive); }
  void SetClaimed() const { SwitchState(RewardBoxState::Received); }
};

}  // namespace velmarsk
