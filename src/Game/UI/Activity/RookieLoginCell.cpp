/*
 * Shows one day of the rookie sign-in and sends its claim. Init ties the cell to a place in the
 * server's target list and keeps that target's id; InitState then picks the look from the target's
 * state. An ATARGET_CHANGE event with the same id picks it again, and a tick each second redraws
 * the countdown while one is set.
 */
#include "Game/UI/Activity/RookieLoginCell.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Math.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Activity/ActivityDataController.h"

namespace velmarsk {
namespace {

// The target states that InitState tells apart; any other value shows the day as claimed.
constexpr int kNotYet = 0;
constexpr int kClaimable = 1;
constexpr std::string_view kDayKey = "activity_day";

const TServerActivityData* Sign() {
  return ActivityDataController::Instance().ActivityData.Find(ActivityType::ACTIVITY_SIGN);
}

}  // namespace

void RookieLoginCell::OnBase() {
  _view->_init = {this, &RookieLoginCell::Init};
  _view->_onClaim = {this, &RookieLoginCell::OnClaimClick};
}

void RookieLoginCell::OnEnabled() {
  EventCenter::Instance().On<int>(EventId::ATARGET_CHANGE, {this, &RookieLoginCell::OnTargetChange});
  // Set again at every enabling: hiding the lobby for a battle takes every tick away.
  _view->SetOnUpdate1000MS({this, &RookieLoginCell::UpdateTime});
}

void RookieLoginCell::OnDisabled() {
  EventCenter::Instance().Off<int>(EventId::ATARGET_CHANGE, {this, &RookieLoginCell::OnTargetChange});
}

const TATarget* RookieLoginCell::Data() const {
  const TServerActivityData* sign = Sign();
  if (!sign || _index >= std::ssize(sign->atarget)) {
    return nullptr;
  }
  return &sign->atarget[_index];
}

void RookieLoginCell::Init(int index) {
  _index = index;
  const TATarget* target = Data();
  // A missing day is an error when the cell is set up, whereas InitState merely leaves the cell as
  // it is if the list has since gone or become shorter.
  if (!target) {
    throw Error("the rookie sign-in has no day {}", index + 1);
  }
  _targetId = target->id;
  _view->_textDay->SetText(kDayKey, FloorToInt(target->target));
  GameTool::SetRewardComponent(_view->_contentReward, target->rewardId, 1);
  InitState();
}

void RookieLoginCell::InitState() {
  const TATarget* target = Data();
  if (!target) {
    return;
  }
  _view->_claimed->SetActive(false);
  _view->_btnClaim->SetActive(false);
  _view->_layoutUnlock->SetActive(false);
  _view->_unlock->SetActive(false);
  // Cleared along with the looks, since UpdateTime writes the text on each tick for as long as
  // this is not 0.
  _endTime = 0;
  if (target->state == kClaimable) {
    _view->_btnClaim->SetActive(true);
  } else if (target->state == kNotYet) {
    // "today" counts from 0, so today + 1 is the day that is running and the one after it opens next.
    if (Sign()->today + 2 == FloorToInt(target->target)) {
      // With today at 2, day 3 is running: day 4 gets this countdown and day 5 the plain locked
      // look.
      _view->_layoutUnlock->SetActive(true);
      _endTime = TimerManager::TomorrowZeroTime();
      // Draws the time at once instead of leaving old text until the next tick.
      UpdateTime();
    } else {
      _view->_unlock->SetActive(true);
    }
  } else {
    _view->_claimed->SetActive(true);
  }
}

void RookieLoginCell::UpdateTime() const {
  if (_endTime != 0) {
    _view->_textUnlockTime->SetText(GameTool::TimeShowCountDownTo(_endTime));
  }
}

void RookieLoginCell::OnClaimClick() const {
  ActivityDataController::Instance().GetActivitySignReward(_targetId);
}

void RookieLoginCell::OnTargetChange(int targetId) {
  if (targetId == _targetId) {
    InitState();
  }
}

}  // namespace velmarsk
