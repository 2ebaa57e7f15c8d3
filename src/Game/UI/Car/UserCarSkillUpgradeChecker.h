#pragma once

#include "Game/UI/Car/Data/UserCarSkill.h"
#include "Game/UI/RedDotSystem/IRedDotChecker.h"

namespace velmarsk {

/// Whether the player can pay for the next level of any skill of any car.
class UserCarSkillUpgradeChecker : public IRedDotChecker {
 public:
  void Init() override;
  bool Result() const override { return CouldUpgrade; }

  /// False also for a skill without a row, or without a price for its level.
  static bool CanUpgrade(const UserCarSkill& skill);
  void RefreshCouldUpgrade();

  bool CouldUpgrade = false;

 private:
  void OnItemChange(int itemId);
  void OnSkillChange(const UserCarSkillPtr&) { RefreshCouldUpgrade(); }
};

}  // namespace velmarsk
