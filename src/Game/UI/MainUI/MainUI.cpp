/*
 * Runs the main screen: its six pages, the player's counters and the red dots. OnEnabled and
 * OnDisabled frame the event subscriptions, and OnEnabled also reads afresh what may have changed
 * in between. OnStart and OnDestroyed frame the subscriptions to UserManager, so those counters
 * keep moving while the screen is hidden. Pages change through one switch, reached from the bottom
 * toggles with their state and from MAIN_UI_TOGGLE with a tab alone. The class has no fields of
 * its own; what it shows is read from the controllers and managers.
 */
#include "Game/UI/MainUI/MainUI.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/KeyId.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/UI/Equip/EquipMainBase.h"
#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Skill/PlayerSkillBase.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Talent/TalentMainBase.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

// What the plus on a counter passes, and the guide rows that lead to the two shops.
constexpr int kBuyGems = 1;
constexpr int kBuyGold = 2;
constexpr int kBuyEnergy = 3;
constexpr int kGemShopGuide = 201;
constexpr int kGoldShopGuide = 202;

// A key for GetDataConfig, not a number of minutes; InitBasicInfo looks the minutes up under it.
constexpr int kPatrolReminderMinutes = 801;
/// More keys than this light the store.
constexpr int kKeysWorthOpening = 9;

bool IsOpen(FunctionType feature) {
  return UnLockManager::Instance().CheckUnLock(feature);
}

/// Claims of the day left, free or for an ad.
template <class Record>
bool HasClaimsLeft(const std::optional<Record>& record) {
  // No record counts as nothing left. One kind short of its maximum is enough: 3 of 3 ad claims
  // with 0 of 1 free ones still gives true.
  return record &&
         (record->receiveNumAD != record->MaxReceiveNumAD || record->receiveNumFree != record->MaxReceiveNumFree);
}

// The two forms of the page switch: the toggles', and the event's.
constexpr void (MainUI::*Switch)(int, bool) const = &MainUI::OnBottomToggleChanged;
// The declared pointer type picks the overload; the bare method name would stand for both.
constexpr void (MainUI::*SwitchTo)(int) const = &MainUI::OnBottomToggleChanged;

// The action is taken by value, so the coroutine's frame owns it during the wait. A reference
// would dangle, since InitBasicInfo returns long before the action runs.
Task<> WaitForCall(float seconds, Action action) {
  co_await Wait::Seconds(seconds);
  action();
}

}  // namespace

void MainUI::OnBase() {
  _view->OnBottomToggleChangedAction = {this, Switch};
  _view->OnJumpToStoreClickAction = {this, &MainUI::OnJumpToStoreClick};
  _view->OnGoldChallengeClickAction = {this, &MainUI::OnGoldChallengeClick};
  _view->OnCarPartsAction = {this, &MainUI::OnCarParts};
  UIManager::Instance().MainUI = this;
}

void MainUI::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On(EventId::DAILY_WEEKLY_TASK_MAINUI_RED_DOT, {this, &MainUI::SetTaskRedDot});
  events.On(EventId::ACHIEVEMENT_CHANGE, {this, &MainUI::SetTaskRedDot});
  events.On(EventId::ACTIVITY_INFO_UPDATE, {this, &MainUI::SevenDayChallengeUpdate});
  events.On<bool>(EventId::REPAIR_CAR_UI, {this, &MainUI::HideMenu});
  events.On<int>(EventId::ITEM_CHANGE, {this, &MainUI::OnItemChange});
  events.On<int>(EventId::MAIN_UI_TOGGLE, {this, SwitchTo});
  MainLevelRewardController& track = MainLevelRewardController::Instance();
  // Bound before the call below, so that an update it raises reaches this screen.
  track.UpdateMainUIRedDot = {this, &MainUI::SetChChestRedPoint};
  track.UpdateIsShowRedDot();
  // What changed while the screen was hidden, the login's models among it, went unheard.
  OnItemChange(ItemId::CarSkillCurrency);
  SetTaskRedDot();
  SevenDayChallengeUpdate();
  CheckStoreRedDot();
  if (IsOpen(FunctionType::SEVEN_DAY_CHALLENGE) || IsOpen(FunctionType::SEVEN_DAY_SIGN)) {
    ActivityDataController::Instance().OnInit();
  }
}

void MainUI::OnDisabled() {
  // Mirrors the list in OnEnabled. An entry added there needs its partner here, or its handler
  // stays bound while the screen is hidden.
  EventCenter& events = EventCenter::Instance();
  events.Off(EventId::DAILY_WEEKLY_TASK_MAINUI_RED_DOT, {this, &MainUI::SetTaskRedDot});
  events.Off(EventId::ACHIEVEMENT_CHANGE, {this, &MainUI::SetTaskRedDot});
  events.Off(EventId::ACTIVITY_INFO_UPDATE, {this, &MainUI::SevenDayChallengeUpdate});
  events.Off<bool>(EventId::REPAIR_CAR_UI, {this, &MainUI::HideMenu});
  events.Off<int>(EventId::ITEM_CHANGE, {this, &MainUI::OnItemChange});
  events.Off<int>(EventId::MAIN_UI_TOGGLE, {this, SwitchTo});
}

void MainUI::OnDestroyed() {
  UserManager& user = UserManager::Instance();
  user.OnLevelChange -= {this, &MainUI::OnLevelChange};
  user.OnExpChange -= {this, &MainUI::OnExpChange};
  user.OnEnergyChange -= {this, &MainUI::OnEnergyChange};
  user.OnDiamondChange -= {this, &MainUI::OnDiamondChange};
  user.OnGoldCoinsChange -= {this, &MainUI::OnGoldCoinsChange};
}

void MainUI::OnStart() {
  UserManager& user = UserManager::Instance();
  _view->SetName(user.Name());
  _view->SetLevel(user.Level);
  _view->SetExp(user.Exp);
  _view->SetEnergyNum(user.Energy());
  _view->SetGemNum(user.Diamond());
  _view->SeGoldNum(user.GoldCoins());
  // The setters above show the values as they stand; from here on the events bring the changes.
  user.OnLevelChange += {this, &MainUI::OnLevelChange};
  user.OnExpChange += {this, &MainUI::OnExpChange};
  user.OnEnergyChange += {this, &MainUI::OnEnergyChange};
  user.OnDiamondChange += {this, &MainUI::OnDiamondChange};
  user.OnGoldCoinsChange += {this, &MainUI::OnGoldCoinsChange};

  if (IsOpen(FunctionType::PATROL)) {
    InitBasicInfo();
  }
}

void MainUI::SetTaskRedDot() const {
  const TaskController& tasks = TaskController::Instance();
  // A weekly task that is ready does not count on its own.
  const bool isToClaim = tasks.SignInRedDot || tasks.SignChestRedDot > 0 || tasks.DailyTaskRedDot > 0 ||
                         tasks.DailyChestRedDot > 0 || tasks.WeeklyChestRedDot > 0 || tasks.AchievementsToClaim() > 0;
  // The dot follows the model both ways, so that it clears once everything is claimed.
  _view->_dailyTaskRedDot->SetActive(isToClaim);
  // While the feature is locked RedDotManager is left alone, though the view's own dot has been
  // set above.
  if (IsOpen(FunctionType::TASK)) {
    RedDotManager::Instance().MarkRedDot("DailyTask", isToClaim);
  }
}

void MainUI::SevenDayChallengeUpdate() const {
  _view->SevenDayActivity->SetActive(
      ActivityDataController::Instance().ActivityData.contains(ActivityType::ACTIVITY_SEVEN_DAY));
}

void MainUI::CheckStoreRedDot() {
  const UI::Store::StoreDataController& store = UI::Store::StoreDataController::Instance();
  RedDotManager& redDots = RedDotManager::Instance();
  if (IsOpen(FunctionType::DAILY_RANDOM_STORE) && HasClaimsLeft(store.FreeGiftData)) {
    redDots.MarkRedDot("StoreMain", true);
  }
  // Gold claims and keys count even while the daily store is locked. The two key counts are not
  // added up: 10 keys of one sort light the store, 9 of each do not.
  if (HasClaimsLeft(store.FreeGoldData) || store.GoldItemCount() > kKeysWorthOpening ||
      store.SilverItemCount() > kKeysWorthOpening) {
    redDots.MarkRedDot("StoreMain", true);
  }
}

void MainUI::OnBottomToggleChanged(int tab, bool isOn) const {
  // A call for a toggle going off must end here, or it would bring up the page that is being left.
  if (!isOn) {
    return;
  }
  // Even the page that shows already is hidden first, so that it refreshes as on any visit.
  const std::array pages = {_view->mainStoreUI, _view->EquipMain,  _view->mainUI,
                            _view->PlayerSkill, _view->TalentMain, _view->mainUICar};
  for (const Ref<GameObject> page : pages) {
    page->SetActive(false);
  }

  // The bars work in pairs, genes against energy and car parts against gold, so two of the four
  // show on any tab. Battle has energy and gold, Talents genes and gold, Car energy and car parts.
  const bool showsGenes = tab == MainTab::Store || tab == MainTab::Talents;
  _view->_energyBar->SetActive(!showsGenes);
  _view->_geneBar->SetActive(showsGenes);
  _view->_goldBar->SetActive(tab != MainTab::Car);
  _view->_carPartsBar->SetActive(tab == MainTab::Car);

  if (tab < MainTab::Store || tab > MainTab::Car) {
    return;  // No page: the bars stay as for any tab.
  }
  // Tabs count from 1 and the array from 0, so the order of pages has to follow MainTab: Skills is
  // 4 and takes pages[3], PlayerSkill. The range check above keeps the index within the six
  // entries.
  pages[tab - 1]->SetActive(true);
  // These three pages are filled by Init on each visit, once they are active; the other three are
  // only switched on here.
  if (tab == MainTab::Skills) {
    _view->PlayerSkill->GetComponent<PlayerSkillBase>()->Init();
  } else if (tab == MainTab::Talents) {
    _view->TalentMain->GetComponent<TalentMainBase>()->Init();
  } else if (tab == MainTab::Equipment) {
    _view->EquipMain->GetComponent<EquipMainBase>()->Init();
  }
}

void MainUI::OnBottomToggleChanged(int tab) const {
  // ToggleOf throws for a tab without a toggle, so such a number changes no page. The direct call
  // below makes the switch certain even if SetOn reports nothing, as it may for a toggle that is
  // on already.
  _view->ToggleOf(tab).SetOn(true);
  OnBottomToggleChanged(tab, true);
}

void MainUI::OnJumpToStoreClick(int type) const {
  // Gems and gold lead to their shops through a guide row, 1 to 201 and 2 to 202, while energy has
  // a window of its own. Any other type does nothing.
  if (type == kBuyGems || type == kBuyGold) {
    UIManager::Instance().Redirect(type == kBuyGems ? kGemShopGuide : kGoldShopGuide);
  } else if (type == kBuyEnergy) {
    UIManager::Instance().OpenUI(UIDataInfo::EnergyBuy);
  }
}

void MainUI::OnGoldChallengeClick() const {
  UIManager::Instance().OpenUI(UIDataInfo::PlayChallengeDailyEventMain);
}

void MainUI::OnCarParts() const {
  UITools::ShowWarningTip(KeyId::error_tips_guide_vehicleparts);
}

void MainUI::OnItemChange(int itemId) const {
  // Other items have no counter here. OnEnabled passes this id itself to have the count read
  // again.
  if (itemId == ItemId::CarSkillCurrency) {
    _view->SetCarParts(UserItemManager::Instance().CarSkillCurrency());
  }
}

void MainUI::HideMenu(bool isHidden) const {
  _view->menuToggleGroup->SetActive(!isHidden);
  _view->expNode->SetActive(!isHidden);
  _view->_energyBar->SetActive(!isHidden);
}

/// Lights the patrol's red dot once its last claim is long enough ago, and at once if there has been none.
void MainUI::InitBasicInfo() {
  const int64_t now = TimerManager::TimeNow();
  const double elapsed =
      static_cast<double>(now) - static_cast<double>(UI::Hanging::HangingDataController::LastClaim().value_or(now));
  const double cooldown = GameTool::GetDataConfig<int>(kPatrolReminderMinutes) * 60.0;
  // With no claim on record, LastClaim falls back to now, so elapsed is 0 and the dot lights
  // without a wait. Otherwise the rest of the cooldown is waited out: for 120 minutes, or 7200
  // seconds, a claim 5000 seconds ago leaves 2200, and one 8000 seconds ago is clamped from -800
  // to 0.
  const double delay = elapsed == 0 ? 0 : std::max(0.0, cooldown - elapsed);
  // Captures nothing, so it depends on no local of this method when it runs later. It only lights
  // the dot and never clears it.
  const Action mark = [] { RedDotManager::Instance().MarkRedDot("PatrolEarningChildren", true); };
  Routines::Start(this, WaitForCall(static_cast<float>(delay), mark));
}

}  // namespace velmarsk
