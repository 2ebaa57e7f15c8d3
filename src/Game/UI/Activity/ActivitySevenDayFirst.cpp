/*
 * Runs the seven-day challenge window from the data that ActivityDataController holds. OnBase
 * connects the tabs and copies the end time; OnStart then draws the countdown, hands the points to
 * the chest bar and lists the current day. A tab's click comes through the view to OnToggleClick,
 * which has that day's tasks sorted and shown in rows that are reused from day to day. The view
 * keeps the shared state: the end time, the day last picked and the rows made so far.
 */
#include "Game/UI/Activity/ActivitySevenDayFirst.h"

#include <algorithm>

#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Activity/ItemTaskBase.h"
#include "Game/UI/Activity/NodeChestManagerBase.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;
using UI::Activity::TaskData;

constexpr int kActivityRow = 1002;
/// The quality names of items.
constexpr std::string_view kItemQualities = "1";
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

int ListRank(TaskState state) {
  switch (state) {
    case TaskState::UNCLAIMED:
      return 0;
    case TaskState::UNFINISH:
      return 1;
    default:
      return 2;
  }
}

}  // namespace

void ActivitySevenDayFirstBase::UpdateRemainTime() const {
  // Before the server has sent the challenge there is no end to count to; the time's frame goes with its text.
  _remainTimeText->Object().Parent()->SetActive(EndTime > 0);
  const int64_t left = std::max<int64_t>(0, EndTime - TimerManager::TimeNow());
  // Above one hour the text gives days and hours, otherwise hours and minutes: 90000 seconds give
  // 01 and 01, 2700 give 00 and 45, and exactly 3600 give 01 and 00.
  const std::string format =
      left > kHour ? LocalManager::GetText(KeyId::common_ui_countdown_3, fmt::format("{:02}", left / kDay),
                                           fmt::format("{:02}", left % kDay / kHour))
                   : LocalManager::GetText(KeyId::common_ui_countdown_2, fmt::format("{:02}", left / kHour),
                                           fmt::format("{:02}", left % kHour / 60));
  _remainTimeText->SetText(UI::Activity::kEndsInKey, format);
}

void ActivitySevenDayFirst::OnBase() {
  _view->_onToggleClick = {this, &ActivitySevenDayFirst::OnToggleClick};
  _view->EndTime = ActivityDataController::Instance().EndTime;
}

void ActivitySevenDayFirst::OnEnabled() {
  // Set again at every enabling: hiding the lobby for a battle takes every tick away.
  _view->SetOnUpdate1000MS({this, [this] { _view->UpdateRemainTime(); }});
}

void ActivitySevenDayFirst::OnStart() {
  _view->UpdateRemainTime();
  _view->Chests->Init(ActivityDataController::Instance().ChestPoint);
  Init();
}

void ActivitySevenDayFirst::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::ActivitySevenDayFirst);
}

std::vector<TaskData> ActivitySevenDayFirst::OrderedTasks(int day) {
  const auto& days = ActivityDataController::Instance().ActivityTask;
  const std::vector<TaskData>* ofDay = days ? days->Find(day) : nullptr;
  std::vector<TaskData> tasks = ofDay ? *ofDay : std::vector<TaskData>();
  // A stable sort keeps the model's order within a rank: claimed A, unfinished B, unclaimed C,
  // unfinished D become C, B, D, A. It works on a copy, so the model's own list is not reordered.
  std::ranges::stable_sort(tasks, {}, [](const TaskData& task) { return ListRank(task.State); });
  return tasks;
}

void ActivitySevenDayFirst::Init() {
  const cfg::Activity& row = Tables().TbActivity[kActivityRow];
  _view->Title->SetText(row.Name);
  _view->Desc->SetText(row.Desc);

  const int today = ActivityDataController::Instance().Day;
  for (size_t i = 0; i < _view->Toggles.size(); ++i) {
    // Day counts from 1 and i from 0, so on day 3 the tabs at 0, 1 and 2 open.
    const bool isOpen = static_cast<int>(i) < today;
    _view->Toggles[i]->interactable = isOpen;
    _view->TogglesLockIcon.at(i)->SetActive(!isOpen);
  }
  // Drawn here rather than left to the tab, because OnToggleClick ignores the day in _lastState,
  // which starts at 1.
  ShowTasks(OrderedTasks(today), false);
  if (today >= 1 && today <= std::ssize(_view->Toggles)) {
    _view->Toggles[today - 1]->SetOn(true);
  }
}

void ActivitySevenDayFirst::OnToggleClick(int day) {
  if (day == _view->_lastState) {
    return;
  }
  _view->ScrollRect->SetNormalizedPosition(Vec2(0, 1));
  _view->_lastState = day;
  UpdateView(day);
}

void ActivitySevenDayFirst::UpdateView(int day) {
  ShowTasks(OrderedTasks(day), true);
}

void ActivitySevenDayFirst::ShowTasks(const std::vector<TaskData>& tasks, bool animate) {
  while (_view->Items.size() < tasks.size()) {
    _view->Items.push_back(Instantiate(_view->TaskItemPrefab, _view->Content)->GetComponent<ItemTaskBase>());
  }
  // Surplus rows are hidden, not destroyed: with five made and three tasks, the last two wait for
  // a longer day.
  for (size_t i = 0; i < _view->Items.size(); ++i) {
    ItemTaskBase& row = *_view->Items[i];
    row.SetActive(i < tasks.size());
    if (i < tasks.size()) {
      SetData(row, tasks[i]);
      if (animate) {
        row.PlayEnter();
      }
    }
  }
  _view->_emptyTip->SetActive(tasks.empty());
}

void ActivitySevenDayFirst::SetData(ItemTaskBase& row, TaskData task) const {
  // With a Target1 of 0, or no quality found, the title's second parameter is empty. The task is a
  // copy, so filling its parameters leaves the caller's list alone.
  const cfg::CommonQuality* quality =
      task.Target1 != 0 ? Tables().TbCommonQuality.Get(std::string(kItemQualities), task.Target1) : nullptr;
  task.TitleParams = {std::to_string(task.Target), quality ? LocalManager::GetText(quality->Name) : "",
                      std::to_string(task.Target2)};
  row.Init(task);
}

}  // namespace velmarsk
