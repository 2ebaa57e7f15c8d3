/*
 * Sorts a copy of the model's daily or weekly tasks and rebuilds the rows from it. The view
 * reaches Init and the clearing step through the actions bound in OnBase. A claim goes from its
 * row straight to the model.
 */
#include "Game/UI/Task/TaskListDaily.h"

#include <algorithm>

#include "Core/Text/TextPlus.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Task/TaskCellBase.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

/// Ready ones first, then unfinished, then claimed.
int Rank(TaskState state) {
  return state == TaskState::UNCLAIMED ? -1 : static_cast<int>(state);
}

}  // namespace

void TaskListDaily::OnBase() {
  _view->InitAction = {this, &TaskListDaily::Init};
  _view->DestoryContentChildrenAction = {this, [](Ref<GameObject> parent) { UITools::DestroyAllChildren(parent); }};
}

void TaskListDaily::Init(int type) {
  TaskController& model = TaskController::Instance();
  // A copy, because the model finds a task by its position and its own lists must stay in id
  // order.
  std::vector<TaskCellData> tasks = type == TaskListDailyBase::kDaily ? model.DailyTasks : model.WeeklyTasks;
  // Stable, so equal ranks keep id order: ready tasks 3 and 5 come before unfinished 1 and 2.
  std::ranges::stable_sort(tasks, {}, [](const TaskCellData& task) { return Rank(task.TaskState); });
  _view->DestoryContentChildren();
  _view->TextEmpty->SetText(type == TaskListDailyBase::kDaily ? "task_empty_daily" : "task_empty_weekly");
  _view->TextEmpty->Object().SetActive(tasks.empty());
  for (const TaskCellData& task : tasks) {
    const Ref<TaskCellBase> row = _view->SetContent(task, type);
    row->SetClaimClick({&model, &TaskController::GetDailyWeeklyReward}, task.Id);
    row->SetGoClick({this, &TaskListDaily::Go}, task.Id);
  }
}

void TaskListDaily::Go(int taskId) {
  UIManager::Instance().Redirect(Tables().TbTaskRecurring[taskId].Guide);
}

}  // namespace velmarsk
