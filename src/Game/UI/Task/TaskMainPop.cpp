/*
 * Switches one window between four pages and keeps the shared chest bar, the countdown and the tab
 * dots in step with the model. A toggle click stores the page in _state and runs ShowPage, which
 * turns on that page's nodes. While the window is enabled, model events run the refresh methods
 * and a one-second tick rewrites the countdown. _state must be set before these run, since they
 * use it to decide what to draw.
 */
#include "Game/UI/Task/TaskMainPop.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameTool.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Task/Chest.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/Task/TaskListDailyBase.h"
#include "Game/UI/Task/TaskTopChestBase.h"

namespace velmarsk {
namespace {

// Passed for the daily and weekly bars where the sign-in bar passes totalRewardProgress.
constexpr int kNoProgress = -1;

TaskController& Model() {
  return TaskController::Instance();
}

// The tab covers two kinds of claim, so claiming the last chest leaves the dot lit while a reached
// day still waits.
bool IsSignToClaim() {
  return Model().SignChestRedDot > 0 || Model().SignInRedDot;
}

bool IsDailyToClaim() {
  return Model().DailyChestRedDot > 0 || Model().DailyTaskRedDot > 0;
}

bool IsWeeklyToClaim() {
  return Model().WeeklyChestRedDot > 0 || Model().WeeklyTaskRedDot > 0;
}

}  // namespace

void TaskMainPop::OnBase() {
  _view->OnToggleClickAction = {this, &TaskMainPop::OnToggleClick};
}

void TaskMainPop::OnShow() {
  _view->ChestBubble->SetActive(false);
  _state = _view->GetToggleState();
  ShowPage();
  _state = kSignIn;
  InitToggle();
}

void TaskMainPop::OnEnabled() {
  // Set on every enable: a battle disables the lobby's windows, and that takes the tick away.
  _view->SetOnUpdate1000MS({this, &TaskMainPop::UpdateCountdown});
  // The handlers are held only between enable and disable, so an event added here needs its
  // matching Off in OnDisabled.
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::SIGN_CHEST, {this, &TaskMainPop::RefreshSignChests});
  events.On(EventId::DAILY_SIGN_REFRESH, {this, &TaskMainPop::RefreshSignDot});
  events.On(EventId::DAILY_CHEST, {this, &TaskMainPop::RefreshDailyChests});
  events.On(EventId::WEEKLY_CHEST, {this, &TaskMainPop::RefreshWeeklyChests});
  events.On<TaskMain::ChestShow>(EventId::CHEST_SHOW_REWARD, {this, &TaskMainPop::ShowChestBubble});
}

void TaskMainPop::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off(EventId::SIGN_CHEST, {this, &TaskMainPop::RefreshSignChests});
  events.Off(EventId::DAILY_SIGN_REFRESH, {this, &TaskMainPop::RefreshSignDot});
  events.Off(EventId::DAILY_CHEST, {this, &TaskMainPop::RefreshDailyChests});
  events.Off(EventId::WEEKLY_CHEST, {this, &TaskMainPop::RefreshWeeklyChests});
  events.Off<TaskMain::ChestShow>(EventId::CHEST_SHOW_REWARD, {this, &TaskMainPop::ShowChestBubble});
}

void TaskMainPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::TaskMainPop);
}

void TaskMainPop::OnToggleClick(int page) {
  if (page != _state) {
    _state = page;
    ShowPage();
  }
}

void TaskMainPop::InitToggle() {
  // Toggles count from 0 and pages from 1, so kSignIn selects toggle 0.
  _view->SetToggleState(_state - 1, true);
  if (IsSignToClaim()) {
    _view->_signRedDot->SetActive(true);
  }
  if (IsDailyToClaim()) {
    _view->_dailyRedDot->SetActive(true);
  }
  if (IsWeeklyToClaim()) {
    _view->_weeklyRedDot->SetActive(true);
  }
  if (Model().AchievementsToClaim() > 0) {
    RedDotManager::Instance().MarkRedDot("Achievement", true);
  }
}

void TaskMainPop::ShowPage() {
  // Everything goes off first, so the cases below only turn on what their page needs. Daily and
  // weekly share kNodeListHalf, and the last argument says which list it shows, 1 or 2.
  for (const int node : {TaskMainPopBase::kNodeChest, TaskMainPopBase::kNodeSign, TaskMainPopBase::kNodeListHalf,
                         TaskMainPopBase::kNodeList}) {
    _view->SetActive(node, false, 0);
  }
  _view->ChestBubble->SetActive(false);
  // The achievement page hides this label, so it comes back on before the switch.
  _view->_textTimeDesc->Object().SetActive(true);
  // Without a login there are no chests to put on the bar.
  const bool hasChests = Model().IsLoaded();
  switch (_state) {
    case kSignIn:
      _view->SetActive(TaskMainPopBase::kNodeChest, hasChests, 0);
      _view->SetActive(TaskMainPopBase::kNodeSign, true, 0);
      RefreshSignChests();
      _view->_textTitle->SetText("task_title_1");
      _endTime = TimerManager::TomorrowZeroTime();
      break;
    case kDaily:
      _view->SetActive(TaskMainPopBase::kNodeChest, hasChests, 0);
      _view->SetActive(TaskMainPopBase::kNodeListHalf, true, TaskListDailyBase::kDaily);
      RefreshDailyChests();
      _view->_textTitle->SetText("task_title_2");
      _endTime = TimerManager::TomorrowZeroTime();
      break;
    case kWeekly:
      _view->SetActive(TaskMainPopBase::kNodeChest, hasChests, 0);
      _view->SetActive(TaskMainPopBase::kNodeListHalf, true, TaskListDailyBase::kWeekly);
      RefreshWeeklyChests();
      _view->_textTitle->SetText("task_title_3");
      _endTime = TimerManager::NextWeekZeroTime();
      break;
    case kAchievement:
      _view->SetActive(TaskMainPopBase::kNodeList, true, 0);
      _view->_textTitle->SetText("task_title_4");
      _view->_textTimeDesc->Object().SetActive(false);
      // Skips the countdown, as this page sets no _endTime.
      return;
    default:
      return;
  }
  // Writes the text at once; otherwise the label would keep the former page's text until the next
  // tick.
  UpdateCountdown();
}

void TaskMainPop::UpdateCountdown() {
  if (_state < kSignIn || _state > kWeekly) {
    return;
  }
  const std::string left = GameTool::TimeShowCountDownTo(_endTime);
  _view->_textTimeDesc->SetText(_state == kSignIn ? "common_ui_countdown_a" : "common_ui_countdown_b", left);
}

// A claimed day clears the tab's dot once nothing else of the sign-in waits.
void TaskMainPop::RefreshSignDot() {
  _view->_signRedDot->SetActive(IsSignToClaim());
}

// Each bar repaints only on its own page: the bar is shared, and another page's chests would take it over.
void TaskMainPop::RefreshSignChests() {
  // The dot belongs to the tab, not the page, so it is updated before the page test. With the
  // weekly page open, a sign-in chest that changes state still updates its dot but leaves the bar
  // alone.
  RefreshSignDot();
  if (_state != kSignIn) {
    return;
  }
  const TSignIn& signIn = Model().SignIn();
  _view->TopChestBase()->Init(signIn.totalSignInNum, Model().SignChests,
                              {&Model(), &TaskController::GetSignChestReward}, signIn.totalRewardProgress);
}

void TaskMainPop::RefreshDailyChests() {
  _view->_dailyRedDot->SetActive(IsDailyToClaim());
  if (_state != kDaily) {
    return;
  }
  _view->TopChestBase()->Init(Model().DailyTaskData.accumulate.progress, Model().DailyChests,
                              {&Model(), &TaskController::GetDailyWeeklyChest}, kNoProgress);
}

void TaskMainPop::RefreshWeeklyChests() {
  _view->_weeklyRedDot->SetActive(IsWeeklyToClaim());
  if (_state != kWeekly) {
    return;
  }
  _view->TopChestBase()->Init(Model().WeeklyTaskData.accumulate.progress, Model().WeeklyChests,
                              {&Model(), &TaskController::GetDailyWeeklyChest}, kNoProgress);
}

void TaskMainPop::ShowChestBubble(const TaskMain::ChestShow& show) {
  const Ref<velmarsk::CommonChestBubbleBase> bubble = _view->CommonChestBubbleBase();
  bubble->SetActive(true);
  bubble->Init(show.RewardId);
  const Ref<GameObject> body = bubble->Parent()->Parent();
  // _offset holds the shift from the last placing, and taking it away first puts the body back
  // where it stood. After a shift of (-30, 0), the body moves 30 to the right here. Without this,
  // shifts would add up from one bubble to the next.
  body->SetLocalPosition(body->LocalPosition() - _offset);
  bubble->SetPosition(show.WorldPos);
  // Runs once the bubble is at its chest, since the shift depends on where it stands.
  const Vec2 shift = GameTool::SetUIInScreen(body, true);
  _offset = Vec3(shift.x, shift.y, 0);
}

}  // namespace velmarsk
