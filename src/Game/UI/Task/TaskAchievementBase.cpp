#include "Game/UI/Task/TaskAchievementBase.h"

#include "Engine/Scene/Template.h"
#include "Game/UI/Task/ItemAchievementBase.h"

namespace velmarsk {

void TaskAchievementBase::CreateAchievementCell(const AchievementData& data) {
  const Ref<ItemAchievementBase> row = Instantiate(_achievementCell, _content);
  // The row's logic comes when it first wakes, so it shows before it is filled.
  row->SetActive(true);
  row->Init(data);
}

}  // namespace velmarsk
