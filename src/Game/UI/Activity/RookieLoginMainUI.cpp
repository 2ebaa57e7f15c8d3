/*
 * Keeps the sign-in button's countdown and red dot in step with the activity model while the
 * button is enabled. Enabling subscribes to three events and sets the one-second tick: the events
 * lead to Setup or straight to UpdateRedPoint, the tick to UpdateTime. Setup copies the end time
 * into _endTime, and the ticks then count to that copy without asking the model.
 */
#include "Game/UI/Activity/RookieLoginMainUI.h"

#include "Core/Event/EventCenter.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Activity/ActivityButtonTime.h"
#include "Game/UI/Activity/ActivityDataController.h"

namespace velmarsk {

void RookieLoginMainUI::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::GET_ACTIVITY_SIGN_REWARD, {this, &RookieLoginMainUI::UpdateRedPoint});
  events.On(EventId::ACTIVITY_UPDATE, {this, &RookieLoginMainUI::Setup});
  // A claimed day arrives by push, which may come after the claim's reply.
  events.On<int>(EventId::ATARGET_CHANGE, {this, &RookieLoginMainUI::OnTargetChange});
  // Set again at every enabling: hiding the lobby for a battle takes every tick away.
  _view->SetOnUpdate1000MS({this, &RookieLoginMainUI::UpdateTime});
  // The list may not hold the sign-in yet. Testing here keeps Setup's warning out of the log, and
  // ACTIVITY_UPDATE runs Setup later.
  if (ActivityDataController::Instance().ActivityData.contains(ActivityType::ACTIVITY_SIGN)) {
    Setup();
  }
}

void RookieLoginMainUI::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  // Each Off repeats the event, object and method of its On, so a subscription added in OnEnabled
  // needs its counterpart here.
  events.Off(EventId::GET_ACTIVITY_SIGN_REWARD, {this, &RookieLoginMainUI::UpdateRedPoint});
  events.Off(EventId::ACTIVITY_UPDATE, {this, &RookieLoginMainUI::Setup});
  events.Off<int>(EventId::ATARGET_CHANGE, {this, &RookieLoginMainUI::OnTargetChange});
}

void RookieLoginMainUI::Setup() {
  const TServerActivityData* sign = ActivityDataController::Instance().ActivityData.Find(ActivityType::ACTIVITY_SIGN);
  if (!sign) {
    Log::Warning("七日签到活动未开启");
    return;
  }
  _endTime = sign->endTime;
  UpdateTime();
  UpdateRedPoint();
}

void RookieLoginMainUI::UpdateTime() {
  ShowTimeLeftOrHide(*_view, *_view->TextTime, _endTime);
}

void RookieLoginMainUI::UpdateRedPoint() {
  _view->RedPoint->SetActive(ActivityDataController::Instance().IsShowAcitvitySignRedPoint());
}

void RookieLoginMainUI::OnTargetChange(int /*targetId*/) {
  UpdateRedPoint();
}

}  // namespace velmarsk
