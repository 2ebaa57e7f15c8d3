/*
 * Decides whether the talent tab shows its red point and keeps that current while the component is
 * enabled. Every handler ends in Refresh, which works the answer out again through IsShown, so
 * nothing is stored between events and their order does not matter. Each subscription in OnEnabled
 * has its counterpart in OnDisabled, and the two lists must stay in step.
 */
#include "Game/UI/Talent/MainUITalentRedPoint.h"

#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Data/Rows/Player.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

bool MainUITalentRedPoint::IsShown() {
  if (!UnLockManager::Instance().CheckUnLock(FunctionType::EVOLVE)) {
    return false;
  }
  const TalentController& talents = TalentController::Instance();
  const int mainRow = talents.CurType1Row;
  // MainTalentId adds 10000 to the row, which would overflow for kFinished, the largest int, so
  // that value is sorted out first.
  if (mainRow != TalentController::kFinished && talents.IsShowRedDot(TalentController::MainTalentId(mainRow))) {
    return true;
  }
  // No such test is needed here: kFinished matches no row of the map, so the search simply finds
  // nothing.
  const auto extra = talents.ExtraTalent.find(talents.CurType2Row);
  return extra != talents.ExtraTalent.end() && talents.IsShowRedDot(extra->second->Id);
}

void MainUITalentRedPoint::OnBase() {
  Refresh();
}

void MainUITalentRedPoint::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<FunctionType>(EventId::LOCK_UPDATE_STATE, {this, &MainUITalentRedPoint::OnLockUpdate});
  events.On<Arguments>(EventId::TALENT_UNLOCK, {this, &MainUITalentRedPoint::OnTalentUnlock});
  events.On(EventId::GOLDS_UPDATE, {this, &MainUITalentRedPoint::Refresh});
  UserManager::Instance().OnLevelChange += {this, &MainUITalentRedPoint::OnLevelChange};
  // Gold and levels won in a battle came while the main screen was hidden, and went unheard.
  Refresh();
}

void MainUITalentRedPoint::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<FunctionType>(EventId::LOCK_UPDATE_STATE, {this, &MainUITalentRedPoint::OnLockUpdate});
  events.Off<Arguments>(EventId::TALENT_UNLOCK, {this, &MainUITalentRedPoint::OnTalentUnlock});
  events.Off(EventId::GOLDS_UPDATE, {this, &MainUITalentRedPoint::Refresh});
  UserManager::Instance().OnLevelChange -= {this, &MainUITalentRedPoint::OnLevelChange};
}

void MainUITalentRedPoint::Refresh() const {
  _view->RedPoint->SetActive(IsShown());
}

void MainUITalentRedPoint::OnLockUpdate(const FunctionType& type) const {
  // IsShown asks about no other feature, so their changes cannot alter the point.
  if (type == FunctionType::EVOLVE) {
    Refresh();
  }
}

}  // namespace velmarsk
