#pragma once

#include "Game/UI/Item/CommonChestBubbleBase.h"

namespace velmarsk {

/// Fills the reward preview, and hides it at a press outside its cells.
class CommonChestBubble : public LogicOf<CommonChestBubbleBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;

  void Init(int rewardId);

 private:
  void HideOnPressElsewhere();

  int _rewardId = 0;
};

}  // namespace velmarsk
