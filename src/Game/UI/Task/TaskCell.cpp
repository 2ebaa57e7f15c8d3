/*
 * Shows one task from its own copy of the data and follows DAILY_WEEKLY_TASK events while enabled.
 * Init fills the whole row; an event brings a new count and state, so OnTaskChange redraws the
 * progress, buttons and red dot and leaves the text and reward alone.
 */
#include "Game/UI/Task/TaskCell.h"

#include <climits>

#include "Core/Event/EventCenter.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/TaskFill.h"

namespace velmarsk {

using GameDefine::TaskState;

void TaskCell::OnBase() {
  _view->InitAction = {this, &TaskCell::Init};
}

void TaskCell::OnEnabled() {
  EventCenter::Instance().On<TaskCellData>(EventId::DAILY_WEEKLY_TASK, {this, &TaskCell::OnTaskChange});
}

void TaskCell::OnDisabled() {
  EventCenter::Instance().Off<TaskCellData>(EventId::DAILY_WEEKLY_TASK, {this, &TaskCell::OnTaskChange});
}

void TaskCell::Init(const TaskCellData& data) {
  _taskCellData = data;
  if (data.RewardId != 0 && _view->Content) {
    GameTool::SetRewardComponent(_view->Content, data.RewardId, 1);
  }
  _view->SetTextNum(data.RewardNum);
  _view->SetTextDesc(data.TaskDesc, data.TotalNum);
  ShowProgress();
  ShowState();
}

void TaskCell::ShowProgress() {
  _view->SetTextProgress(_taskCellData->CompletedNum, _taskCellData->TotalNum);
  _view->SetBar(TaskFill(_taskCellData->CompletedNum, _taskCellData->TotalNum));
}

void TaskCell::ShowState() {
  // A state of no known kind shows none of the three buttons.
  const TaskState state = _taskCellData->TaskState;
  _view->SetButtonGoActive(state == TaskState::UNFINISH);
  _view->SetButtonClaimActive(state == TaskState::UNCLAIMED);
  _view->SetButtonClaimedActive(state == TaskState::CLAIMED);
  if (state != TaskState::UNFINISH && state != TaskState::UNCLAIMED && state != TaskState::CLAIMED) {
    return;
  }
  // An unknown state has returned above, so the dot keeps its last mark. The key is set by
  // TaskCellBase::Init before it calls InitAction.
  RedDotManager::Instance().MarkRedDot(_view->RowRedDot()->key, state == TaskState::UNCLAIMED);
}

void TaskCell::OnTaskChange(const TaskCellData& data) {
  // The event carries whichever task changed, so a row passes over foreign ids, and over all of
  // them until Init has given it a task.
  if (!_taskCellData || data.Id != _taskCellData->Id) {
    return;
  }
  _taskCellData->CompletedNum = data.CompletedNum;
  _taskCellData->TaskState = data.TaskState;
  ShowProgress();
  ShowState();
  // Puts the updated row behind its siblings, whatever its new state is.
  Base().Object().SetSiblingIndex(INT_MAX);
}

}  // namespace velmarsk
