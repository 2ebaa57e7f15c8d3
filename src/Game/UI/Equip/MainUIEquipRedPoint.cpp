/*
 * Keeps the equipment tab's red point in step with the player's pieces, gold and items. Each event
 * that may change the answer leads to UpdateRedPoint, which works it out anew through IsShown
 * instead of adjusting the last result, so the order in which events arrive does not matter. The
 * view listens only while it is enabled.
 */
#include "Game/UI/Equip/MainUIEquipRedPoint.h"

#include <algorithm>

#include "Core/Event/EventCenter.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/EquipMain.h"
#include "Game/UI/UnLock/FunctionType.h"
#include "Game/UI/UnLock/UnLockManager.h"

namespace velmarsk {

// The tests run in turn and stop at the first that settles the answer. While the feature is
// locked, no piece is looked at; after that one upgradable worn piece is enough, and the owned
// pieces and the merge are not tested.
bool MainUIEquipRedPoint::IsShown() {
  if (!UnLockManager::Instance().CheckUnLock(FunctionType::EQUIP)) {
    return false;
  }
  const EquipController& equips = EquipController::Instance();
  // An entry of EquipWearing may hold no piece, so the pointer is tested before its UUID is read.
  const auto canUpgrade = [&](const auto& worn) { return worn.second && equips.IsMaterialEnough(worn.second->UUID); };
  if (std::ranges::any_of(equips.EquipWearing, canUpgrade)) {
    return true;
  }
  const auto beatsWorn = [](const EquipPtr& piece) { return EquipMain::IsBetterThanWorn(*piece); };
  return std::ranges::any_of(equips.EquipsList, beatsWorn) || equips.IsShowMergeRedPoint();
}

void MainUIEquipRedPoint::OnBase() {
  UpdateRedPoint();
}

void MainUIEquipRedPoint::OnEnabled() {
  EventCenter& events = EventCenter::Instance();
  events.On<FunctionType>(EventId::LOCK_UPDATE_STATE, {this, &MainUIEquipRedPoint::UpdateRedPointOfType});
  events.On(EventId::EQUIP_ADD, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.On(EventId::EQUIP_COMPOUND, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.On(EventId::GOLDS_UPDATE, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.On<int>(EventId::EQUIPING_CHANGE, {this, &MainUIEquipRedPoint::UpdateRedPointForWearing});
  events.On<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE,
                      {this, &MainUIEquipRedPoint::UpdateRedPointForLevelAndQualityChange});
  events.On<EquipPtr>(EventId::EQUIP_QUALITY_CHANGE,
                      {this, &MainUIEquipRedPoint::UpdateRedPointForLevelAndQualityChange});
  events.On<int>(EventId::ITEM_CHANGE, {this, &MainUIEquipRedPoint::UpdateWearingLevelUpRedPoint});
  // What changed while the main screen was hidden went unheard.
  UpdateRedPoint();
}

// Each Off names the same event, argument type and method as its On. An event added to OnEnabled
// needs its partner here, or the view would still be called while disabled.
void MainUIEquipRedPoint::OnDisabled() {
  EventCenter& events = EventCenter::Instance();
  events.Off<FunctionType>(EventId::LOCK_UPDATE_STATE, {this, &MainUIEquipRedPoint::UpdateRedPointOfType});
  events.Off(EventId::EQUIP_ADD, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.Off(EventId::EQUIP_COMPOUND, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.Off(EventId::GOLDS_UPDATE, {this, &MainUIEquipRedPoint::UpdateRedPoint});
  events.Off<int>(EventId::EQUIPING_CHANGE, {this, &MainUIEquipRedPoint::UpdateRedPointForWearing});
  events.Off<EquipPtr>(EventId::EQUIP_LEVEL_CHANGE,
                       {this, &MainUIEquipRedPoint::UpdateRedPointForLevelAndQualityChange});
  events.Off<EquipPtr>(EventId::EQUIP_QUALITY_CHANGE,
                       {this, &MainUIEquipRedPoint::UpdateRedPointForLevelAndQualityChange});
  events.Off<int>(EventId::ITEM_CHANGE, {this, &MainUIEquipRedPoint::UpdateWearingLevelUpRedPoint});
}

void MainUIEquipRedPoint::UpdateRedPoint() {
  _view->RedPoint->SetActive(IsShown());
}

// Another feature's unlocking cannot change the answer, since IsShown asks only about EQUIP, so it
// is passed over without a new count.
void MainUIEquipRedPoint::UpdateRedPointOfType(const FunctionType& type) {
  if (type == FunctionType::EQUIP) {
    UpdateRedPoint();
  }
}

}  // namespace velmarsk
