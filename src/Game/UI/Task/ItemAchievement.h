#pragma once

#include "Game/UI/Task/ItemAchievementBase.h"

namespace velmarsk {

struct TAchieve;

/// Shows a step of an achievement, leads Go to where it is earned, and claims it.
class ItemAchievement : public LogicOf<ItemAchievementBase> {
 public:
  void OnBase() override;

  void Init(const AchievementData& data);
  void ChangeState(GameDefine::TaskState state);
  void ToCompleteAchievement(int stepId);
  void GetRewardRequest(int typeId);

 private:
  void OnClaimed(const TAchieve& record);
};

/// The row's data for a record of TaskController.Achieves.
AchievementData AchievementDataOf(const TAchieve& record);

}  // namespace velmarsk
