/*
 * Turns an achievement record and its table step into a row, and fills the same row again after a
 * claim. AchievementDataOf joins the two sources, Init pushes the result into the view and arms
 * both buttons, and ChangeState picks the one button that shows. A claim goes to TaskController,
 * whose reply comes back to OnClaimed with the updated record.
 */
#include "Game/UI/Task/ItemAchievement.h"

#include "Core/Text/LocalManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/Task/TaskFill.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

constexpr std::string_view kItemQualities = "1";

TaskState StateOf(int status) {
  // A status outside the enum's range reads as unfinished, so an unknown number does not offer
  // Claim.
  return status >= 0 && status <= static_cast<int>(TaskState::CLAIMED) ? static_cast<TaskState>(status)
                                                                       : TaskState::UNFINISH;
}

}  // namespace

AchievementData AchievementDataOf(const TAchieve& record) {
  const cfg::TaskAchieve& step = Tables().TbTaskAchieve[record.id];
  return {step.Id, record.type, step.Name, record.progress, step.Para1, StateOf(record.status), step.Reward};
}

void ItemAchievement::OnBase() {
  _view->InitAction = {this, &ItemAchievement::Init};
}

void ItemAchievement::Init(const AchievementData& data) {
  std::string quality;
  if (const int grade = Tables().TbTaskAchieve[data.ID].Para2; grade != 0) {
    // Grade 0 leaves the quality text empty. Any other grade must have a row, or the throw ends
    // Init before a text or button is set.
    const cfg::CommonQuality* row = Tables().TbCommonQuality.Get(std::string(kItemQualities), grade);
    quality = row ? LocalManager::GetText(row->Name) : throw Error("TbCommonQuality has no quality {}", grade);
  }
  _view->SetTextDesc(data.TaskDesc, data.TotalNum, quality);
  _view->SetTextProgress(data.CompletedNum, data.TotalNum);
  _view->SetBar(TaskFill(data.CompletedNum, data.TotalNum));
  _view->SetButtonGoActive(false);
  _view->SetButtonClaimActive(false);
  _view->SetButtonClaimedActive(false);
  ChangeState(data.TaskState);
  GameTool::SetRewardComponent(_view->RewardContent, GameTool::ParseInt(data.Reward), 1);
  _view->SetEventOnClickGo({this, &ItemAchievement::ToCompleteAchievement}, data.ID);
  // Claim passes the type's id, which the request names, while Go passes the step's id, from which
  // the guide is looked up.
  _view->SetEventOnClickGet({this, &ItemAchievement::GetRewardRequest}, data.TypeId);
}

void ItemAchievement::ChangeState(TaskState state) {
  if (state != TaskState::UNFINISH && state != TaskState::UNCLAIMED && state != TaskState::CLAIMED) {
    return;
  }
  _view->SetButtonGoActive(state == TaskState::UNFINISH);
  _view->SetButtonClaimActive(state == TaskState::UNCLAIMED);
  _view->SetButtonClaimedActive(state == TaskState::CLAIMED);
  // The key is there because the view's Init sets it before it calls InitAction.
  RedDotManager::Instance().MarkRedDot(_view->RedDot->key, state == TaskState::UNCLAIMED);
}

void ItemAchievement::ToCompleteAchievement(int stepId) {
  const int type = Tables().TbTaskAchieve[stepId].TaskType;
  UIManager::Instance().Redirect(Tables().TbTaskAchieveType[type].Guide);
}

void ItemAchievement::GetRewardRequest(int typeId) {
  // The model takes the reply, so that the reward counts even when the window has closed by then.
  TaskController::Instance().GetAchievementReward(typeId, {this, &ItemAchievement::OnClaimed});
}

void ItemAchievement::OnClaimed(const TAchieve& record) {
  // Goes through the view's Init, so that its ID follows the step; the type is the same, so the
  // red dot keeps its key.
  _view->Init(AchievementDataOf(record));
}

}  // namespace velmarsk
