#include "Game/UI/Activity/SevenDayChallenge.h"

#include "Core/Event/EventCenter.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/UI/Activity/ActivityButtonTime.h"
#include "Game/UI/Activity/ActivityDataController.h"

namespace velmarsk {
namespace {

const TServerActivityData* SevenDay() {
  return ActivityDataController::Instance().ActivityData.Find(ActivityType::ACTIVITY_SEVEN_DAY);
}

}  // namespace

void SevenDayChallenge::OnEnabled() {
  EventCenter::Instance().On(EventId::ACTIVITY_UPDATE, {this, &SevenDayChallenge::OnActivityUpdate});
  // Set again at every enabling: hiding the lobby for a battle takes every tick away.
  _view->SetOnUpdate1000MS({this, &SevenDayChallenge::UpdateTime});
  // The lobby shows the button while the list holds the challenge, which may be before this has heard of it.
  if (const TServerActivityData* activity = SevenDay()) {
    _endTime = activity->endTime;
  }
  if (_endTime > 0) {
    _view->TimeText->SetText(GameTool::TimeShowCountDownTo(_endTime));
  }
}

void SevenDayChallenge::OnDisabled() {
  EventCenter::Instance().Off(EventId::ACTIVITY_UPDATE, {this, &SevenDayChallenge::OnActivityUpdate});
}

void SevenDayChallenge::OnActivityUpdate() {
  const TServerActivityData* activity = SevenDay();
  if (!activity) {
    _view->SetActive(false);
    return;
  }
  _endTime = activity->endTime;
  UpdateTime();
}

void SevenDayChallenge::UpdateTime() {
  ShowTimeLeftOrHide(*_view, *_view->TimeText, _endTime);
}

}  // namespace velmarsk
