#pragma once

#include <memory>

#include "Core/Json/Json.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Today's claims of one offer of the gold shop.
struct UserMainLevelIdle {
  /// In TbShopGold.
  int Id = 0;
  int FreeNum = 0;
  int AdNum = 0;
  /// Unix milliseconds.
  int64_t LastReceiveTime = 0;

  RECORD_FIELDS(UserMainLevelIdle, Id, FreeNum, AdNum, LastReceiveTime)
};

/// The gold shop's claim counts, and the idle income that sizes its offers. The shop changes the records and saves.
class UserMainLevelIdleManager : public Singleton<UserMainLevelIdleManager> {
 public:
  /// Replaces the records with the stored ones. Only here do counts from before today (UTC, by the device) start over.
  void Load();
  void Save() const;

  /// Makes the record if the offer has none.
  std::shared_ptr<UserMainLevelIdle> GetUserMainLevelIdle(int id);
  /// In the chapter reached; 0 when that has no row.
  int GetOneHourIdleGold() const;

 private:
  OrderedMap<int, std::shared_ptr<UserMainLevelIdle>> _records;
};

}  // namespace velmarsk
