/*
 * Rebuilds the whole achievements list from TaskController's records: at the start, at later
 * enables and at each ACHIEVEMENT_CHANGE while enabled. Init ranks the records, drops the steps of
 * locked features, and shows the empty text if no row is left.
 */
#include "Game/UI/Task/TaskAchievement.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Task/ItemAchievement.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/UnLock/FunctionType.h"
#include "Game/UI/UnLock/UnLockManager.h"

namespace velmarsk {
namespace {

/// Ready ones first, then unfinished, then done.
int Rank(int status) {
  return status == static_cast<int>(GameDefine::TaskState::UNCLAIMED) ? -1 : status;
}

}  // namespace

void TaskAchievement::OnBase() {
  _view->InitAction = {this, &TaskAchievement::Init};
}

void TaskAchievement::OnEnabled() {
  EventCenter::Instance().On(EventId::ACHIEVEMENT_CHANGE, {this, &TaskAchievement::Init});
  // An enable that comes before OnStart only subscribes; OnStart then fills the list, so it is not
  // built twice.
  if (_isStarted) {
    Init();
  }
}

void TaskAchievement::OnStart() {
  _isStarted = true;
  Init();
}

void TaskAchievement::OnDisabled() {
  EventCenter::Instance().Off(EventId::ACHIEVEMENT_CHANGE, {this, &TaskAchievement::Init});
}

void TaskAchievement::Init() {
  UITools::DestroyAllChildren(_view->_content);
  // Works on copies, because sorting must not disturb the model's own order.
  std::vector<TAchieve> records;
  for (const auto& [id, record] : TaskController::Instance().Achieves) {
    records.push_back(record);
  }
  // The sort is stable, so records of equal rank keep the order they have in Achieves.
  std::ranges::stable_sort(records, {}, [](const TAchieve& record) { return Rank(record.status); });
  int shown = 0;
  for (const TAchieve& record : records) {
    // A step of a feature that is still locked stays out; the others show whatever stands before them.
    const int unlock = Tables().TbTaskAchieve[record.id].Unlock;
    if (unlock != 0 && !UnLockManager::Instance().CheckUnLock(static_cast<FunctionType>(unlock))) {
      continue;
    }
    _view->CreateAchievementCell(AchievementDataOf(record));
    ++shown;
  }
  _view->TextEmpty->SetActive(shown == 0);
}

}  // namespace velmarsk
