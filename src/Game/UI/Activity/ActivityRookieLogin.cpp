/*
 * Shows the rookie sign-in as one cell per target, with a countdown to its end. The window
 * rebuilds itself from ActivityDataController at the start and whenever a new list arrives while
 * it is enabled; in between, a one-second tick refreshes only the time.
 */
#include "Game/UI/Activity/ActivityRookieLogin.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Activity/RookieLoginCell.h"

namespace velmarsk {

void ActivityRookieLogin::OnEnabled() {
  // Set again at every enabling: hiding the lobby for a battle takes every tick away.
  _view->SetOnUpdate1000MS({this, &ActivityRookieLogin::UpdateTime});
  EventCenter::Instance().On(EventId::ACTIVITY_UPDATE, {this, &ActivityRookieLogin::Build});
}

void ActivityRookieLogin::OnDisabled() {
  // Has to name the same object and method as the subscription in OnEnabled.
  EventCenter::Instance().Off(EventId::ACTIVITY_UPDATE, {this, &ActivityRookieLogin::Build});
}

void ActivityRookieLogin::OnStart() {
  Build();
}

void ActivityRookieLogin::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::ActivityRookieLogin);
}

void ActivityRookieLogin::Build() {
  const TServerActivityData* sign = ActivityDataController::Instance().ActivityData.Find(ActivityType::ACTIVITY_SIGN);
  // Without a sign-in the end is 0, which makes UpdateTime hide the countdown.
  _endTime = sign ? sign->endTime : 0;
  // Called directly so that the text does not wait for the next tick.
  UpdateTime();
  for (const Ref<GameObject>& child : _view->_content->Children()) {
    child->Destroy();
  }
  const size_t days = sign ? sign->atarget.size() : 0;
  for (size_t i = 0; i < days; ++i) {
    const Ref<GameObject> cell = Instantiate(_view->_roolieLoginCell, _view->_content);
    cell->SetActive(true);
    // Cells get the target's index from 0: seven targets give 0 to 6.
    cell->GetComponent<RookieLoginCellBase>()->Init(static_cast<int>(i));
  }
  _view->_emptyTip->SetActive(days == 0);
}

void ActivityRookieLogin::UpdateTime() const {
  // Without the sign-in there is no end to count to; the time's frame goes with its text.
  _view->_textTime->Object().Parent()->SetActive(_endTime > 0);
  if (_endTime <= 0) {
    _view->_textTime->SetText("");
    return;
  }
  _view->_textTime->SetText(UI::Activity::kEndsInKey, GameTool::TimeShowCountDownTo(_endTime));
}

}  // namespace velmarsk
