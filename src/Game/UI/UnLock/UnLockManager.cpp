/*
 * Works out which features are open by comparing stored progress with the thresholds from
 * TBSystemopen, and keeps the last answer for each in UnLockInfo. Init and Reload set that record
 * without announcing anything, while CheckUpdate compares against it and announces what has newly
 * opened. Lock items register through Assign, and later changes reach the registered one through
 * ShowOnButton.
 */
#include "Game/UI/UnLock/UnLockManager.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/UnLock/LockItem.h"

namespace velmarsk {
namespace {

const cfg::Systemopen& RowOf(FunctionType type) {
  return Tables().TBSystemopen[static_cast<int>(type)];
}

/// A stored number, and the least value of it that opens a feature.
struct Threshold {
  std::string_view key;
  int value;
};

/// None for a feature that is always open.
std::optional<Threshold> ThresholdOf(FunctionType type) {
  const cfg::Systemopen& row = RowOf(type);
  // The condition picks which stored number counts. A WinChapter row with Para 3 stays closed at 2
  // and opens at 3.
  switch (static_cast<UnLockCheckCondition>(GameTool::ParseInt(row.Condition))) {
    case UnLockCheckCondition::BattleChapter:
      return Threshold{LocalStorageId::BattleChapter, row.Para};
    case UnLockCheckCondition::WinChapter:
      return Threshold{LocalStorageId::WinChapter, row.Para};
    case UnLockCheckCondition::Survival:
      return Threshold{LocalStorageId::Survival, row.Para};
    case UnLockCheckCondition::FirstGetEquip:
      return Threshold{LocalStorageId::FirstGetEquip, 1};  // A flag is stored as 0 or 1.
  }
  return std::nullopt;
}

}  // namespace

void UnLockManager::Init() {
  UnLockInfo_UI.clear();
  Reload();
}

void UnLockManager::Reload() {
  // Walks the enumerators named in BOOST_DESCRIBE_ENUM. A feature missing from that list gets no
  // entry here, so CheckUpdate would pass it by.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<FunctionType>>(
      [this](auto feature) { UnLockInfo[feature.value] = CheckUnLock(feature.value); });
  for (const auto& [type, isOpen] : UnLockInfo) {
    ShowOnButton(type, isOpen);
  }
}

bool UnLockManager::CheckUnLock(FunctionType type) const {
  const std::optional<Threshold> threshold = ThresholdOf(type);
  // Progress that was never stored reads as 0.
  return !threshold || LocalStorage::GetOr(threshold->key, kPerUser, 0) >= threshold->value;
}

void UnLockManager::CheckUpdate() {
  Action startGuides;
  for (auto& [type, isOpen] : UnLockInfo) {
    // The new state is recorded as the old one is read, so the next check does not announce the
    // same opening again.
    const bool wasOpen = std::exchange(isOpen, CheckUnLock(type));
    if (isOpen && !wasOpen) {
      startGuides += GetGuideEvent(type);
      UIManager::Instance().OpenUI(UIDataInfo::SystemOpenPop, {type});
    }
    ShowOnButton(type, isOpen);
  }
  // Runs after the loop, so the guides are added once the pops have been requested.
  startGuides();
}

void UnLockManager::Assign(Ref<LockItem> item) {
  const FunctionType type = item->FunctionType;
  if (!ButtonOf(type)) {
    UnLockInfo_UI[type] = item;
  }
  const auto known = UnLockInfo.find(type);
  // A feature without an entry yet, as before the first Reload, shows as locked.
  item->UpdateLockState(known != UnLockInfo.end() && known->second);
}

std::string_view UnLockManager::GetWarnTips(FunctionType type) {
  switch (type) {
    case FunctionType::EVOLVE:
      return "error_tips_guide_talent";
    case FunctionType::STORE:
      return "error_tips_guide_store";
    case FunctionType::EQUIP:
      return "error_tips_guide_equip";
    case FunctionType::CHALLENGE:
      return "error_tips_not_open";
    default:
      return "";
  }
}

Action UnLockManager::GetGuideEvent(FunctionType type) {
  const int guideId = RowOf(type).Guide;
  if (guideId == 0) {
    return nullptr;
  }
  const std::vector<int> ids = GameTool::ConvertStringTo1DArray1(Tables().TBGuideMain[guideId].Step);
  // The action holds its own copy of the steps, since `ids` is gone by the time it runs.
  return {this, [this, steps = GuideSteps(ids.begin(), ids.end())] { AddGuide(steps); }};
}

void UnLockManager::AddGuide(const GuideSteps& steps) {
  UIManager::Instance().AddToLastOpenUI(UIDataInfo::GuideMain, {steps});
}

void UnLockManager::SetFunction(FunctionType type, bool isOpen) {
  const std::optional<Threshold> threshold = ThresholdOf(type);
  if (threshold && ButtonOf(type)) {
    // Features that share the key move together: storing 0 to close one also closes the others
    // with a threshold above 0. The buttons follow at the next CheckUpdate or Reload.
    LocalStorage::SetStorage(threshold->key, isOpen ? threshold->value : 0, kPerUser);
  }
}

Ref<LockItem> UnLockManager::ButtonOf(FunctionType type) const {
  const auto entry = UnLockInfo_UI.find(type);
  return entry != UnLockInfo_UI.end() ? entry->second : nullptr;
}

void UnLockManager::ShowOnButton(FunctionType type, bool isOpen) const {
  if (const Ref<LockItem> button = ButtonOf(type)) {
    button->UpdateLockState(isOpen);
    EventCenter::Instance().Emit<FunctionType>(EventId::LOCK_UPDATE_STATE, type);
  }
}

}  // namespace velmarsk
