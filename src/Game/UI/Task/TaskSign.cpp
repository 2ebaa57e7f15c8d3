/*
 * Fills the sign-in board from the sign-in table and the task model, and redraws it on
 * DAILY_SIGN_REFRESH while the page is enabled. A redraw makes three passes: the rewards, the
 * claims, then the signed-in days still open to claim.
 */
#include "Game/UI/Task/TaskSign.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Task/TaskController.h"

namespace velmarsk {
namespace {

using GameDefine::TaskState;

constexpr int kDayRow = 1;
constexpr int kDaysPerCycle = 7;

}  // namespace

void TaskSign::OnEnabled() {
  EventCenter::Instance().On(EventId::DAILY_SIGN_REFRESH, {this, &TaskSign::Init});
  // The model may have changed while the page was away.
  if (_isStarted) {
    Init();
  }
}

void TaskSign::OnStart() {
  // Until this is set, OnEnabled only subscribes and leaves the first fill to this method.
  _isStarted = true;
  Init();
}

void TaskSign::OnDisabled() {
  EventCenter::Instance().Off(EventId::DAILY_SIGN_REFRESH, {this, &TaskSign::Init});
}

void TaskSign::Init() {
  const TaskController& model = TaskController::Instance();
  const bool isLoaded = model.IsLoaded();
  _view->Days->SetActive(isLoaded);
  _view->TextEmpty->SetActive(!isLoaded);
  if (!isLoaded) {
    return;
  }
  int index = 0;
  for (const cfg::TaskSign& row : Tables().TbTaskSign.DataList()) {
    if (row.Type == kDayRow) {
      _view->UpdateItemSignDay(index, index + 1, GameTool::ParseInt(row.Reward));
      ++index;
    }
  }
  const TSignIn& signIn = model.SignIn();
  const std::vector<int>& received = signIn.periodReceivedReward;
  for (int i = 0; i < std::ssize(received); ++i) {
    _view->UpdateItemState(i, received[i] == 1 ? TaskState::CLAIMED : TaskState::UNFINISH);
  }
  // With periodSignInNum 3 and claims {1, 0}, day 1 stays claimed while days 2 and 3 become
  // claimable. This pass must follow the one above, which marks day 2 as unfinished.
  for (int i = 0; i < std::min(signIn.periodSignInNum, kDaysPerCycle); ++i) {
    // A day that the claims do not reach has not been claimed.
    if (i >= std::ssize(received) || received[i] == 0) {
      _view->UpdateItemState(i, TaskState::UNCLAIMED);
    }
  }
}

}  // namespace velmarsk
