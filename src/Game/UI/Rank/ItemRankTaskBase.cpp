#include "Game/UI/Rank/ItemRankTaskBase.h"

#include "Engine/UI/Text.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {
namespace {

/// Kept in English in every language, as the task's own words are.
constexpr std::string_view kNobodyYet = "WAIT FOR YOU";

}  // namespace

void ItemRankTaskBase::UpdateViews(const RankTaskDataModel& task) {
  taskInfoText->SetText(task.TaskInfo.TaskDesc);
  const bool isOpen = task.State == RankTaskDataModel::kOpen || !task.UserInfo;
  playerNameText->SetText(isOpen ? std::string(kNobodyYet) : task.UserInfo->name);
  claimMark->SetActive(task.State == RankTaskDataModel::kClaimable);
}

}  // namespace velmarsk
