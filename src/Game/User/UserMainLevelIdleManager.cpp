/*
 * Loads and saves the claim counts of the gold shop, and reads the hourly idle gold of the
 * player's chapter from the tables. Load resets old counts in memory only; they reach storage with
 * the next Save.
 */
#include "Game/User/UserMainLevelIdleManager.h"

#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/StoredRecords.h"
#include "Game/User/UserManager.h"

namespace velmarsk {

void UserMainLevelIdleManager::Load() {
  constexpr int64_t kMillisecondsPerDay = TimerManager::kSecondsPerDay * 1000;
  // Whole division drops the part of the day that has passed: with days of 86,400,000 ms, a time
  // of 90,000,000 gives 86,400,000.
  const int64_t midnight = TimerManager::TimeStampMil() / kMillisecondsPerDay * kMillisecondsPerDay;

  _records = StoredRecords::Load<UserMainLevelIdle>(LocalStorageId::USER_MAIN_LEVEL_IDLE, &UserMainLevelIdle::Id);
  for (const auto& [id, record] : _records) {
    // An odd record is logged but stays in the map; a negative count becomes 0 below even when the
    // claim is from today.
    if (record->FreeNum < 0 || record->AdNum < 0 || !Tables().TbShopGold.GetOrDefault(id)) {
      Log::Warning("the stored gold-shop claims have an odd record for offer {}", id);
    }
    const bool isToday = record->LastReceiveTime >= midnight;
    record->FreeNum = isToday ? std::max(record->FreeNum, 0) : 0;
    record->AdNum = isToday ? std::max(record->AdNum, 0) : 0;
  }
}

void UserMainLevelIdleManager::Save() const {
  StoredRecords::Save(LocalStorageId::USER_MAIN_LEVEL_IDLE, _records);
}

std::shared_ptr<UserMainLevelIdle> UserMainLevelIdleManager::GetUserMainLevelIdle(int id) {
  return StoredRecords::GetOrAdd(_records, &UserMainLevelIdle::Id, id);
}

int UserMainLevelIdleManager::GetOneHourIdleGold() const {
  const cfg::TbBattleLevelMainIdle& table = Tables().TbBattleLevelMainIdle;
  const cfg::BattleLevelMainIdle* row = table.GetOrDefault(UserManager::Instance().Chapter());
  return row ? table.EntryOf(*row, GameTool::ConvertStringTo1DArray1(row->IdleGold), 1) : 0;
}

}  // namespace velmarsk
