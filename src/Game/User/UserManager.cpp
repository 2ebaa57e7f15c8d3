/*
 * Holds the player's state in memory, backed by local storage under `UID`. Init fills the fields
 * from there, and the currency setters change field and storage before they call handlers.
 * UpdateData takes a login: it first moves to the account, where SwitchAccount prepares the save,
 * sets `UID` and runs UserModels::Load, which comes back to Init. Only then does it take the
 * server's records and start the controllers that depend on them. Item counts are not held here
 * but asked of UserItemManager.
 */
#include "Game/User/UserManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Plugins/AttributionManager.h"
#include "Core/Plugins/TaTool.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Log.h"
#include "Game/Const/ItemId.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserModels.h"

namespace velmarsk {
namespace {

constexpr int64_t kStartingGold = 100;
/// Reaching this one is reported to the attribution service.
constexpr int kReportedChapter = 4;

// The types of ad record that a screen follows, and where their keys pass from one kind of reward to the next.
constexpr int kSignInAd = 101;
constexpr int kFirstSignInChestKey = 8;
constexpr int kTaskChestAd = 102;
constexpr int kFirstWeeklyChestKey = 5;

// The day is part of the key, so the first read of a new day finds nothing stored and the count
// starts from 0 without a reset.
std::string TodaysAdEnergyKey() {
  return fmt::format("{}{}", LocalStorageId::AD_ENERGY_BUY_TIEMDS, TimerManager::TodayZeroTime());
}

// Task chests with keys up to 4 are daily and from 5 weekly; sign-in keys up to 7 raise SIGN_AD
// with the key, and from 8 SIGN_CHEST. Other types raise no event.
void AnnounceAdvertisement(const TAdvertisement& record) {
  EventCenter& events = EventCenter::Instance();
  if (record.type == kTaskChestAd) {
    events.Emit(record.key < kFirstWeeklyChestKey ? EventId::DAILY_CHEST : EventId::WEEKLY_CHEST);
  } else if (record.type == kSignInAd && record.key < kFirstSignInChestKey) {
    events.Emit<int>(EventId::SIGN_AD, record.key);
  } else if (record.type == kSignInAd) {
    events.Emit(EventId::SIGN_CHEST);
  }
}

/// A record that does not fit is logged and skipped.
template <class Record>
std::vector<Record> ReadEach(std::string_view where, const std::vector<Json>& list) {
  std::vector<Record> records;
  for (const Json& json : list) {
    Guard(where, [&] { records.push_back(JsonTool::Read<Record>(json)); });
  }
  return records;
}

}  // namespace

void UserManager::Init() {
  constexpr int64_t kMostCurrency = std::numeric_limits<int64_t>::max();
  // A save without a gold entry starts at 100; a stored negative amount is raised to 0.
  _goldCoins = LocalStorage::GetClamped(LocalStorageId::GOLD_NUM, kPerUser, kStartingGold, int64_t{0}, kMostCurrency);
  _diamond = LocalStorage::GetClamped(LocalStorageId::DIAMOND_NUM, kPerUser, int64_t{0}, int64_t{0}, kMostCurrency);
  _chapter = LocalStorage::GetClamped(LocalStorageId::USER_CHAPTER, kPerUser, 1, 1, std::numeric_limits<int>::max());
  ChapterSelected = _chapter;
  _isAdFree = LocalStorage::GetOr(LocalStorageId::USER_IS_AD_FREE, kPerUser, false);
  _level.Load();
  ExchangeStages.clear();
  UserExchangeManager::Instance().Load();
  // Last, because screens may hear of these two.
  InitEnergy();
  UserItemManager::Instance().Load();
}

void UserManager::UpdateData(const TServerDataLogin& data) {
  if (data.gameUid.empty()) {
    Log::Error("the login names no account, so the player stays {}", UID);
  } else if (data.gameUid != UID) {
    // Must come before the records are taken, because the change clears UserInfo, Advertisements
    // and ExchangeStages and would lose what this login brought.
    SwitchAccount(data.gameUid);
  }
  UidAbTest = data.uidABTest;
  TaTool::PostLogin(data.deviceId);

  TakeServerRecords(data);
  TaskController::Instance().Init(data.signIn, data.residentQuest, data.achieves);
  TalentController::Instance().Init();
  EquipController::Instance().Init(data.userEquips, data.equipLineup);
  MailController::Instance().InitData();
}

void UserManager::SwitchAccount(const std::string& uid) {
  // Every change is stored as it is made, so the save is all there is to carry over.
  if (!LocalStorage::HasUser(uid)) {
    // Offline progress goes to an account only when that has no save on this device; an existing
    // save is kept as it is.
    LocalStorage::CopyUser(kOfflineUid, uid);
  }
  UID = uid;
  // Without this, InitEnergy would take the energy for loaded already and keep the last account's
  // value.
  _energy.Unload();
  ForgetUnstoredState();
  // Comes back to Init, which reads the keys that end in `UID`, so the new one must be set by now.
  UserModels::Load();
  Guard("account change", [this] { AnnounceAll(); });
}

void UserManager::ForgetUnstoredState() {
  UserInfo.reset();
  ChapterRewardReceived.clear();
  GoldChallengeTimes = 0;
  DailyChallengeBattleId = 0;
  _dailyChallenge.reset();
  Advertisements.clear();
}

// Init writes level, experience, diamonds and gold without calling their handlers, so open screens
// would go on showing the last account.
void UserManager::AnnounceAll() {
  OnLevelChange(Level);
  OnExpChange(Exp);
  OnEnergyChange(Energy());
  OnDiamondChange(_diamond);
  OnGoldCoinsChange(_goldCoins);
  EventCenter& events = EventCenter::Instance();
  events.Emit(EventId::GOLDS_UPDATE);
  events.Emit(EventId::BATTLE_MAIN_LEVEL_SELECTED);
  events.Emit<int>(EventId::ENERGY_BUY_UPDATE, AdEnergyBuyTimes());
  // The bag has announced this already, but before the cars whose upgrades it pays for were loaded.
  events.Emit<int>(EventId::ITEM_CHANGE, ItemId::CarSkillCurrency);
}

void UserManager::TakeServerRecords(const TServerDataLogin& data) {
  // If the text cannot be read, the assignment is not reached and UserInfo keeps what it had; an
  // empty text clears it.
  Guard("login userInfo", [&] { UserInfo = JsonTool::DeserializeObject<TUserInfo>(data.userInfo); });
  IsRegister = data.isRegister;
  if (data.advertisements) {
    Advertisements = ReadEach<TAdvertisement>("login advertisements", *data.advertisements);
  }
  ExchangeStages.clear();
  for (const TExchangeStage& stage : ReadEach<TExchangeStage>("login exchangeStages", data.exchangeStages)) {
    // Of several entries with the same exchange id the first is kept, whereas UpdateExchangeStage
    // lets the latest replace it.
    if (!ExchangeStages.contains(stage.exchangeId)) {
      ExchangeStages[stage.exchangeId] = stage;
    }
  }
}

int UserManager::AdEnergyBuyTimes() const {
  // The upper bound is one below the largest int, so a caller can add 1 to the result without
  // overflow.
  return LocalStorage::GetClamped(TodaysAdEnergyKey(), kPerUser, 0, 0, std::numeric_limits<int>::max() - 1);
}

void UserManager::SetAdEnergyBuyTimes(int times) {
  LocalStorage::SetStorage(TodaysAdEnergyKey(), times, kPerUser);
  EventCenter::Instance().Emit<int>(EventId::ENERGY_BUY_UPDATE, times);
}

void UserManager::UpdateGoldCoins(int64_t value) {
  // Field and storage are set before the handlers run, so a handler that reads GoldCoins gets the
  // new value.
  _goldCoins = value;
  LocalStorage::SetStorage(LocalStorageId::GOLD_NUM, value, kPerUser);
  OnGoldCoinsChange(value);
  EventCenter::Instance().Emit(EventId::GOLDS_UPDATE);
}

void UserManager::UpdateDiamond(int64_t value) {
  _diamond = value;
  LocalStorage::SetStorage(LocalStorageId::DIAMOND_NUM, value, kPerUser);
  OnDiamondChange(value);
}

int UserManager::ReviveCoins() const {
  return GetItemAmount(ItemId::ReviveCoin);
}

int UserManager::GetItemAmount(int id) const {
  return UserItemManager::Instance().GetItemNum(id);
}

int64_t UserManager::GetResOrItemAmount(int id) const {
  switch (id) {
    case ResourceType::Gold:
      return _goldCoins;
    case ResourceType::Diamond:
      return _diamond;
    default:
      return GetItemAmount(id);
  }
}

void UserManager::UpdateItem(const TItem& item) {
  UserItemManager::Instance().UpdateItem(item);
}

void UserManager::UpdateItemArr(const TItems& items) {
  UserItemManager::Instance().UpdateItems(items.items);
}

void UserManager::SetChapter(int chapter) {
  const int lastChapter = std::exchange(_chapter, chapter);
  ChapterSelected = chapter;
  LocalStorage::SetStorage(LocalStorageId::USER_CHAPTER, chapter, kPerUser);
  if (chapter == kReportedChapter && lastChapter >= 1) {
    AttributionManager::Instance().SendCustomEvent(AttributionEventId::ChapterNumber,
                                                   {{"Chapter", std::to_string(chapter)}});
  }
}

void UserManager::SetIsAdFree(bool isAdFree) {
  _isAdFree = isAdFree;
  LocalStorage::SetStorage(LocalStorageId::USER_IS_AD_FREE, isAdFree, kPerUser);
}

void UserManager::SetDailyChallenge(TDailyChallenge challenge) {
  _dailyChallenge = std::move(challenge);
  EventCenter::Instance().Emit(EventId::DAILY_CHALLENGE_CHANGE);
}

// Type and key together identify a record, so key 5 under type 101 and key 5 under 102 are two. A
// new record is added without an event; one that replaces another is announced after the write, so
// handlers find the new values.
void UserManager::UpdateAdvertisement(const TAdvertisement& record) {
  const auto known = std::ranges::find_if(Advertisements, [&](const TAdvertisement& other) {
    return other.type == record.type && other.key == record.key;
  });
  if (known == Advertisements.end()) {
    Advertisements.push_back(record);
  } else {
    *known = record;
    AnnounceAdvertisement(record);
  }
}

void UserManager::UpdateAdvertisementArr(const std::vector<TAdvertisement>& records) {
  for (const TAdvertisement& record : records) {
    UpdateAdvertisement(record);
  }
}

void UserManager::UpdateExchangeStage(const TExchangeStage& stage) {
  ExchangeStages[stage.exchangeId] = stage;
  EventCenter::Instance().Emit(EventId::EXCHANGE_STAGE_UPDATE);
}

}  // namespace velmarsk
