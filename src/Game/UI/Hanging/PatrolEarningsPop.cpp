/*
 * Drives the patrol window: it shows how long the patrol has run, what it earns and how long the
 * next claim must wait. Init takes these from the controller and the tables once, and a tick each
 * second then counts them on locally. Claims go to the controller, whose actions bring the window
 * up to date when a reply has been taken. The window listens only while it is enabled.
 */
#include "Game/UI/Hanging/PatrolEarningsPop.h"

#include <fmt/chrono.h>

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Time.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserManager.h"

namespace velmarsk::UI::Hanging {
namespace {

constexpr int kMaxPatrol = 202;
constexpr int kQuickPatrolLength = 203;
constexpr int kClaimCoolDown = 206;
constexpr int kFirstDayHour = 9;
constexpr int kLastDayHour = 18;

HangingDataController& Patrol() {
  return HangingDataController::Instance();
}

/// An "id|amount per hour" cell; 0 and 0 when it does not say.
RewardItemData RateOf(std::string_view cell) {
  const std::vector<std::string> parts = GameTool::ConvertStringTo1DArray1WithString(cell);
  // A cell of "3|40.5" gives id 3 and a count of 40.5.
  if (parts.size() < 2) {
    return {};
  }
  return {GameTool::ParseInt(parts[0]), std::stof(parts[1])};
}

int64_t Seconds(int configId) {
  // The setting is read as a decimal text and its fraction is cut off, so "7200.9" gives 7200.
  return static_cast<int64_t>(std::stod(GameTool::GetDataConfig<std::string>(configId)));
}

}  // namespace

void PatrolEarningsPop::OnBase() {
  _view->OnClickFastPatrol = {this, &PatrolEarningsPop::FastPatrol};
  _view->OnClickReceive = {this, &PatrolEarningsPop::Receive};
  _view->OnInit = {this, &PatrolEarningsPop::Init};
  // Runs Init at once, so the handler has to be set before this line.
  _view->OnInit();
}

void PatrolEarningsPop::OnEnabled() {
  _view->SetOnUpdate1000MS({this, &PatrolEarningsPop::OnUpdate1000ms});
  EventCenter::Instance().On(EventId::QUICK_RAPID_UPDATE, {this, &PatrolEarningsPop::CheckQuickRapid});
  Patrol().OnReceived += {this, &PatrolEarningsPop::GetCallBack};
  Patrol().OnQuickPatrolled += {this, &PatrolEarningsPop::CheckQuickRapid};
}

void PatrolEarningsPop::OnDisabled() {
  // Each subscription of OnEnabled is taken back here; one left behind would be called twice after
  // the next opening.
  EventCenter::Instance().Off(EventId::QUICK_RAPID_UPDATE, {this, &PatrolEarningsPop::CheckQuickRapid});
  Patrol().OnReceived -= {this, &PatrolEarningsPop::GetCallBack};
  Patrol().OnQuickPatrolled -= {this, &PatrolEarningsPop::CheckQuickRapid};
}

void PatrolEarningsPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PatrolEarningsPop);
}

void PatrolEarningsPop::Init() {
  InitBasicData();
  SwitchBg();
  _view->UpdateHangingTime(Patrol().PatrolSeconds());

  const int64_t now = TimerManager::TimeNow();
  const std::optional<int64_t> lastClaim = HangingDataController::LastClaim();
  // With a cool-down of 60 and a claim 20 seconds ago, 40 are left. Once the cool-down is over the
  // difference is negative, and the clamp below makes it 0.
  const int64_t left = lastClaim ? GameTool::GetDataConfig<int>(kClaimCoolDown) - (now - *lastClaim) : 0;
  _view->CoolDown(static_cast<int>(std::clamp<int64_t>(left, 0, GameTool::GetDataConfig<int>(kClaimCoolDown))));
  CheckQuickRapid();
}

void PatrolEarningsPop::InitBasicData() {
  _view->MaxHangTime = Seconds(kMaxPatrol);
  _view->FastGetRewardTime = Seconds(kQuickPatrolLength);
  const cfg::BattleLevelMainIdle* rates =
      Tables().TbBattleLevelMainIdle.GetOrDefault(UserManager::Instance().Chapter());
  if (!rates) {
    return;  // Past the table's end nothing is earned.
  }
  _view->GoldRewardPerMinute = RateOf(rates->IdleGold);
  _view->ExpRewardPerMinute = {ItemId::Exp, static_cast<float>(rates->IdleExp)};
  _view->DnaRewardPerMinute = RateOf(rates->IdleDna);
  _view->PaperRewardPerMinute = RateOf(rates->IdlePaper);
  _view->EquipRewardPerMinute = {RateOf(rates->IdleEqu).id, 0};  // The estimate never counts equipment.
}

void PatrolEarningsPop::SwitchBg() {
  const int hour = fmt::localtime(Clock::UnixSeconds()).tm_hour;
  // Both ends count as day, so the day picture shows from 9:00 to 18:59 local time.
  const bool isDay = hour >= kFirstDayHour && hour <= kLastDayHour;
  _view->DayTimeBg->SetActive(isDay);
  _view->NightBg->SetActive(!isDay);
}

void PatrolEarningsPop::CheckQuickRapid() {
  // One remaining quick patrol of either kind is enough to keep the button.
  _view->QuickBtn->SetActive(Patrol().HasData() && (Patrol().BuyTimes > 0 || Patrol().ADTimes > 0));
}

void PatrolEarningsPop::OnUpdate1000ms() {
  if (Patrol().HasData()) {
    // Adds to the shown time instead of asking the controller again; without a login the time
    // stands still.
    _view->UpdateHangingTime(_view->HangingTime() + 1);
  }
  // Stops at 0, so the count never runs on below it.
  if (_view->CDTime() != 0) {
    _view->CoolDown(_view->CDTime() - 1);
  }
}

void PatrolEarningsPop::Receive() {
  Patrol().Receive();  // Which tells when the patrol is too short.
}

void PatrolEarningsPop::GetCallBack() {
  // The claim has only just been taken, so the full cool-down starts here without reading the
  // stored time.
  _view->CoolDown(GameTool::GetDataConfig<int>(kClaimCoolDown));
  _view->Reset();
}

void PatrolEarningsPop::FastPatrol() {
  UIManager::Instance().OpenUI(UIDataInfo::PatrolQuickEarningsPop);
}

}  // namespace velmarsk::UI::Hanging
