/*
 * Redraws the countdown each second from the stored restock time, so a late tick adds no drift.
 */
#include "Game/UI/Store/StoreDailyShop.h"

#include "Core/Timer/TimerManager.h"

namespace velmarsk {

void StoreDailyShop::OnEnabled() {
  _view->SetOnUpdate1000MS({this, &StoreDailyShop::Tick});
}

void StoreDailyShop::OnStart() {
  _view->SetRemainTimeText(_view->RemainTime);
}

void StoreDailyShop::Tick() const {
  // 0 means no restock time has been set.
  if (_view->RefreshTime != 0) {
    _view->SetRemainTimeText(_view->RefreshTime - TimerManager::TimeNow());
  }
}

}  // namespace velmarsk
