/*
 * Runs the battle tab on top of its view. OnBase ties the view's Actions to handlers once, while
 * OnEnabled and OnDisabled add and remove the event handlers each time the tab shows or hides. The
 * selected chapter lives in UserManager and the difficulty in the view's toggles, so nearly every
 * method reads those two instead of keeping a copy. Stepping to another chapter changes
 * UserManager and emits an event, and RefreshChapter answers it by redrawing the picture, the
 * toggles, the boxes and the arrows.
 */
#include "Game/UI/MainUI/MainUIBattle.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/LocalManager.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Fight/FightManager.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Scene/SceneStates.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/MainUI/ButtonReward.h"
#include "Game/UI/Pay/FirstPayController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/RewardTool.h"
#include "Game/User/UserChallengeManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kCarOfferGuide = 207;
constexpr int kFirstPayExchange = 107001;
// An index, so the third reward of the stage is the last one.
constexpr size_t kLastFirstPayReward = 2;

int Selected() {
  return UserManager::Instance().ChapterSelected;
}

/// Winning the last chapter takes the player one past the table's end, which only opens that chapter's hard play.
int LastSelectable() {
  // With 20 as the table's last id, a player at chapter 21 gets 20, and one at chapter 7 gets 7.
  return std::min(UserManager::Instance().Chapter(), Tables().TBPlayLevelMain.DataList().back().Id);
}

// Hard play opens once the player's progress has passed the chapter: at progress 5, chapters 1 to
// 4 have it and 5 does not. This compares with the raw progress, not with LastSelectable(), or the
// last chapter could never open its hard play.
bool IsUnlockHard() {
  return Selected() < UserManager::Instance().Chapter();
}

// Does nothing when the step would leave the range from 1 to LastSelectable(), so the event goes
// out only for a real change. The chapter is stored before the event because the handler reads it
// back through Selected().
void StepChapter(int step) {
  if (const int chapter = Selected() + step; chapter >= 1 && chapter <= LastSelectable()) {
    UserManager::Instance().ChapterSelected = chapter;
    EventCenter::Instance().Emit(EventId::BATTLE_MAIN_LEVEL_SELECTED);
  }
}

// The lambda keeps a reference to the window's entry, so pass only entries that outlive the view,
// such as the static ones of UIDataInfo.
Action Opens(const UIDataInfo& window) {
  return {kForever, [&window] { UIManager::Instance().OpenUI(window); }};
}

/// Opens an activity's window while the server runs that activity.
Action OpensActivity(const UIDataInfo& window, ActivityType type) {
  // The activity is looked up at each click and not when the button is bound, since the server's
  // list can change in between.
  return {kForever, [&window, type] {
            if (ActivityDataController::Instance().ActivityData.contains(type)) {
              UIManager::Instance().OpenUI(window);
            }
          }};
}

bool IsOpen(FunctionType feature) {
  return UnLockManager::Instance().CheckUnLock(feature);
}

}  // namespace

void MainUIBattle::OnBase() {
  _view->OnButtonPlayClickAction = {this, &MainUIBattle::OnButtonPlayClick};
  _view->OnArrowLeftAction = [] { StepChapter(-1); };
  _view->OnArrowRightAction = [] { StepChapter(1); };
  _view->OnDiffToggleClickAction = {this, &MainUIBattle::OnDiffToggleClick};
  _view->OnChapterRewardBoxClickAction = {this, &MainUIBattle::OnChapterRewardBoxClick};
  // Lambdas that use the tab are bound with it as their owner; the arrow lambdas above capture
  // nothing and need none.
  _view->OnDailyChallenge = {this, [this] { ChangeState(State::DailyChallenge); }};
  _view->OnDailyChallengeExit = {this, [this] { ChangeState(State::BattleLevelMain); }};
  BindEntries();
}

void MainUIBattle::BindEntries() {
  _view->OnMiddleMissionClickAction = Opens(UIDataInfo::MainLevelSelect);
  _view->OnDailyEvent = Opens(UIDataInfo::PlayChallengeDailyEventMain);
  _view->OnButtonTaskClickAction = Opens(UIDataInfo::TaskMainPop);
  _view->OnBagClickAction = Opens(UIDataInfo::PlayerBagPop);
  _view->OnButtonPatrolClickAction = Opens(UIDataInfo::PatrolEarningsPop);
  _view->OnMainLevelRewardClickAction = Opens(UIDataInfo::MainLevelReward);
  _view->OnFirstPayClickAction = Opens(UIDataInfo::FirstPay);
  _view->OnRankClickAction = Opens(UIDataInfo::PlayerRank);
  _view->OnNewbieRewardsAction = [] { UIManager::Instance().Redirect(kCarOfferGuide); };
  _view->OnButtonActivitySevenDayClickAction =
      OpensActivity(UIDataInfo::ActivitySevenDayFirst, ActivityType::ACTIVITY_SEVEN_DAY);
  _view->OnActivitySignClickAction = OpensActivity(UIDataInfo::ActivityRookieLogin, ActivityType::ACTIVITY_SIGN);
}

void MainUIBattle::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::EXCHANGE_STAGE_UPDATE, {this, &MainUIBattle::InitFirstPay});
  // The mails come after the lobby has shown, so the dot follows them.
  events.On(EventId::MAIL_UPDATE, {this, &MainUIBattle::InitMenuRedPoint});
  events.On(EventId::BATTLE_MAIN_LEVEL_SELECTED, {this, &MainUIBattle::RefreshChapter});
  events.On(EventId::UNLOCAK_CAR, {this, &MainUIBattle::SetNewbieRewardsButton});
  events.On(EventId::ACTIVITY_UPDATE, {this, &MainUIBattle::SetActivitySignButton});

  // A battle may have changed any of these.
  RefreshChapter();
  // The state outlives a hide, so a player who left from the daily challenge comes back to it.
  // Applying it again also checks anew whether the feature is unlocked.
  ChangeState(_currentState);
  InitFirstPay();
  InitMenuRedPoint();
  SetNewbieRewardsButton();
  SetActivitySignButton();
}

// Must mirror the On calls in OnEnabled pair by pair. A handler missing here would stay registered
// while the tab is hidden and be added again at the next show.
void MainUIBattle::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off(EventId::EXCHANGE_STAGE_UPDATE, {this, &MainUIBattle::InitFirstPay});
  events.Off(EventId::MAIL_UPDATE, {this, &MainUIBattle::InitMenuRedPoint});
  events.Off(EventId::BATTLE_MAIN_LEVEL_SELECTED, {this, &MainUIBattle::RefreshChapter});
  events.Off(EventId::UNLOCAK_CAR, {this, &MainUIBattle::SetNewbieRewardsButton});
  events.Off(EventId::ACTIVITY_UPDATE, {this, &MainUIBattle::SetActivitySignButton});
}

// The two panels exclude each other. The way in also needs the feature unlocked, but the way out
// does not, so the player can leave the daily challenge in any case.
void MainUIBattle::ChangeState(State state) {
  _currentState = state;
  const bool isDaily = state == State::DailyChallenge;
  _view->ButtonDailyChallenge->SetActive(!isDaily && IsOpen(FunctionType::DAILY_CHALLENGE));
  _view->ButtonDailyChallengeExit->SetActive(isDaily);
  _view->Middle->SetActive(!isDaily);
  _view->MiddleDailyChallenge->SetActive(isDaily);
}

// A player without a stage record still sees the offer. The size is tested before the element, so
// a list of two rewards counts as not used up, and a list of three does so only until its third
// entry is 1.
void MainUIBattle::InitFirstPay() const {
  const TExchangeStage* stage = UserManager::Instance().ExchangeStages.Find(kFirstPayExchange);
  const bool isUsedUp =
      stage && stage->receiveReward.size() > kLastFirstPayReward && stage->receiveReward[kLastFirstPayReward] == 1;
  _view->FirstPay->SetActive(IsOpen(FunctionType::FIRST_Pay) && !isUsedUp);
  _view->FirstPayRedPoint->SetActive(FirstPayController::IsShowRedPoint());
}

void MainUIBattle::InitMenuRedPoint() const {
  _view->menuRedPoint->SetActive(MailController::Instance().IsShowRedPoint());
}

void MainUIBattle::SetNewbieRewardsButton() const {
  const bool isOnOffer = UserExchangeManager::Instance().CanBuyExchange(UserExchangeManager::kCarOffer);
  _view->NewbieRewardsButton->SetActive(isOnOffer && IsOpen(FunctionType::STORE));
}

void MainUIBattle::SetActivitySignButton() const {
  _view->ButtonActivitySign->SetActive(
      ActivityDataController::Instance().ActivityData.contains(ActivityType::ACTIVITY_SIGN));
}

// Brings the stored choice into range before anything reads it: 0 becomes 1, and 12 becomes 9 when
// 9 is the last selectable chapter. It writes the choice without emitting
// BATTLE_MAIN_LEVEL_SELECTED, because it is itself the handler of that event and would call itself
// without end.
void MainUIBattle::RefreshChapter() const {
  UserManager::Instance().ChapterSelected = std::max(1, std::min(Selected(), LastSelectable()));
  BattleMainLevelSelected();
  RefreshDiffToggleUI();
  RefreshArrow();
}

void MainUIBattle::BattleMainLevelSelected() const {
  const cfg::PlayLevelMain& chapter = Tables().TBPlayLevelMain[Selected()];
  _view->SetIconMission(chapter.Picture);
  _view->SetStageName(fmt::format("{}.{}", chapter.Id, LocalManager::GetText(chapter.ChapterName)));
}

void MainUIBattle::RefreshArrow() const {
  _view->ArrowLeft->SetActive(Selected() > 1);
  _view->ArrowRight->SetActive(Selected() < LastSelectable());
}

// The toggle goes back to normal before the boxes are drawn, since Record() picks the record by
// the toggle. In the other order, a chapter without hard play would show the boxes of its hard
// record.
void MainUIBattle::RefreshDiffToggleUI() const {
  _view->ToggleHardLock->SetActive(!IsUnlockHard());
  if (!IsUnlockHard()) {
    _view->ToggleNormal->SetOn(true);
  }
  RefreshRewardBoxState();
}

void MainUIBattle::RefreshRewardBoxState() const {
  // A copy, because the pointer that Record() returns is gone at the end of this line and a
  // reference into it could dangle.
  const std::vector<int> boxes = Record()->ReceivedBox;
  for (size_t i = 0; i < _view->ButtonRewards.size(); ++i) {
    // The stored number is cast as it is, so the record's box values and RewardBoxState must keep
    // the same numbering. A record with fewer boxes than the view has buttons throws here.
    const auto state = static_cast<RewardBoxState>(boxes.at(i));
    _view->ButtonRewards[i]->UILogic<ButtonReward>()->SwitchState(state);
    // A link belongs to the box at its far end: box 2 lights link 1. The first box has no link
    // before it, hence the test.
    if (i > 0) {
      _view->LinkRewardBoxFill.at(i - 1)->SetActive(state == RewardBoxState::CanReceive ||
                                                    state == RewardBoxState::Received);
    }
  }
}

// The toggle has already changed when this runs, so a locked hard choice is undone rather than
// prevented. The tip names the selected chapter.
void MainUIBattle::OnDiffToggleClick() const {
  if (IsHard() && !IsUnlockHard()) {
    _view->ToggleNormal->SetOn(true);
    UITools::ShowWarningTip(LocalManager::GetText(KeyId::chapter_ui_1, Selected()));
  } else {
    RefreshRewardBoxState();
  }
}

void MainUIBattle::OnChapterRewardBoxClick(int index) const {
  const int rewardId = BoxRewardId(index);
  const std::shared_ptr<UserChallenge> record = Record();
  // A box that cannot be claimed, whether too early or already emptied, only shows what it holds.
  if (record->ReceivedBox.at(index) != UserChallenge::kClaimable) {
    _view->ChestRewardShow->ShowAbove(_view->ButtonRewards.at(index)->Position(), rewardId);
    return;
  }
  // Granted first: a reward row that is missing throws, and must not use the box up.
  RewardTool::Reward(rewardId, kShowReward);
  record->ReceivedBox[index] = UserChallenge::kClaimed;
  record->Save();
  _view->ButtonRewards.at(index)->ClaimedAction();
}

// Energy is only checked here, not spent. FightParam is filled before the scene changes, so the
// fight finds it complete.
void MainUIBattle::OnButtonPlayClick() const {
  if (UserManager::Instance().Energy() < FightState::kEnergyCost) {
    UITools::ShowResWarning(nullptr, nullptr);
    return;
  }
  FightManager::Instance().FightParam = {
      .FightLevelID =
          IsHard() ? Tables().TBPlayChallengeTalent[Selected()].Levelid : Tables().TBPlayLevelMain[Selected()].Level,
      .Diff = IsHard() ? FightParam::kHard : FightParam::kNormal,
      .TableId = Selected(),
  };
  GameSceneManager::Instance().SetState(SceneName::Fight);
}

bool MainUIBattle::IsHard() const {
  return _view->ToggleHard->IsOn();
}

std::shared_ptr<UserChallenge> MainUIBattle::Record() const {
  if (IsHard()) {
    return UserChallengeManager::Instance().GetUserTalentChallenge(Selected());
  }
  return UserChallengeManager::Instance().GetUserMainLevel(Selected());
}

// Both tables keep the rewards as one string cell, in differently named columns. The lambda takes
// the column as a member pointer, so that splitting the cell and picking the entry is written once
// for the two row types.
int MainUIBattle::BoxRewardId(int index) const {
  const auto rewardIn = [&](const auto& table, auto cell) {
    const auto& row = table[Selected()];
    return table.EntryOf(row, GameTool::ConvertStringTo1DArray1(row.*cell), index);
  };
  return IsHard() ? rewardIn(Tables().TBPlayChallengeTalent, &cfg::PlayChallengeTalent::Reward)
                  : rewardIn(Tables().TBPlayLevelMain, &cfg::PlayLevelMain::ChapterReward);
}

}  // namespace velmarsk
