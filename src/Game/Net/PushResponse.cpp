/*
 * Carries the server's pushes into the game's models, with one handler for each kind. A handler
 * runs the base handler first, then reads the data through a helper and passes typed records to
 * the manager that keeps them, or raises an event; a few only check the data's shape. The helper
 * decides what a push without data means: DataObject throws, while DataRecord and DataList give
 * none and let the handler do nothing.
 */
#include "Game/Net/PushResponse.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Game/Const/ItemId.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/Tools/ServerRecords.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/UI/UnLock/UnLockManager.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kAchievementReady = 1;

Json DataObject(const ISocketPack& pack) {
  // Null data is no object either, so a handler that calls this directly refuses an empty push
  // with an error that names the push by its number.
  Json data = pack.Data();
  return data.is_object() ? data : throw Error("push {} carries no object", pack.c);
}

/// None when the push carries no data.
template <class Record>
std::optional<Record> DataRecord(const ISocketPack& pack) {
  return JsonTool::DeserializeObject<Record>(pack.DataText());
}

/// The records of a list in a push's data, each read on its own: one that does not read is logged and skipped, so that
/// it costs only itself. An absent list is an empty one.
template <class Record>
std::vector<Record> ListOf(const Json& data, std::string_view member) {
  std::vector<Record> records;
  // An explicit null counts as an absent list, and both give an empty vector.
  if (const Json& list = JsonTool::Member(data, member); !list.is_null()) {
    GameTool::ForEachRecord(member, list, [&](const Json& one) { records.push_back(JsonTool::Read<Record>(one)); });
  }
  return records;
}

/// None when the push carries no data.
template <class Record>
std::optional<std::vector<Record>> DataList(const ISocketPack& pack, std::string_view member) {
  // Tells no data from no list: null gives none, {} gives an empty vector, and a number or a text
  // throws in DataObject.
  if (pack.Data().is_null()) {
    return std::nullopt;
  }
  return ListOf<Record>(DataObject(pack), member);
}

}  // namespace

void PushResponse::LevelExpResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // Both are needed: a lower level resets the experience, so a push missing one must change nothing.
  const Json data = DataObject(pack);
  const int level = JsonTool::RequiredMember<int>(data, "level");
  // The exp is read while the arguments are formed, so a missing one throws before the manager is
  // called.
  UserManager::Instance().SetServerLevelAndExp(level, JsonTool::RequiredMember<int>(data, "exp"));
}

void PushResponse::ItemSingleResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // A push without data ends here and leaves the items alone. The other handlers that read a
  // single record follow the same rule.
  if (const auto item = DataRecord<TItem>(pack)) {
    UserManager::Instance().UpdateItem(*item);
  }
}

void PushResponse::ItemArrResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // Null data skips the update, but an object without "items" still reaches the manager, with an
  // empty list.
  if (auto items = DataList<TItem>(pack, "items")) {
    UserManager::Instance().UpdateItemArr(TItems{.items = std::move(*items)});
  }
}

void PushResponse::BuffSingleResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (const auto buff = DataRecord<TBuff>(pack)) {
    UserBuffAttributeManager::Instance().UpdateBuff(*buff);
  }
}

void PushResponse::BuffArrResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // The list is read in one piece as a TBuffs, so the skipping of single records that ListOf does
  // is not at work here.
  if (const auto buffs = DataRecord<TBuffs>(pack)) {
    UserBuffAttributeManager::Instance().UpdateBuffs(*buffs);
  }
}

void PushResponse::EquipResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (const auto equip = DataRecord<TUserEquip>(pack)) {
    EquipController::Instance().UpdateEquipData(*equip);
  }
}

void PushResponse::MailResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (const auto mail = DataRecord<TMailData>(pack)) {
    MailController::Instance().UpdateSingleMail(*mail);
  }
}

void PushResponse::PayGiftResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (const auto stage = DataRecord<TExchangeStage>(pack)) {
    UserManager::Instance().UpdateExchangeStage(*stage);
  }
}

void PushResponse::FreeShopGiftResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // A push without the list is one with no records.
  if (const auto records = DataList<TAdvertisement>(pack, "advertisements")) {
    UserManager::Instance().UpdateAdvertisementArr(*records);
  }
}

void PushResponse::ATargetResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  TATargetResponse response;
  // Data that is no object throws here, before the activities are touched.
  GameTool::ConvertJObjectToClass(response, DataObject(pack));
  ActivityDataController::Instance().UpdateATarget(response);
}

void PushResponse::DailyWeeklyTaskResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // An object without "quest" passes on an empty list, whereas null data throws, because
  // DataObject is called without the null test that DataList makes.
  TaskController::Instance().UpdateDailyWeeklyData(ListOf<TQuestElement>(DataObject(pack), "quest"));
}

void PushResponse::AchievementResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // An unreadable achievement is logged and dropped here; in the other handlers such an error
  // leaves Handler.
  try {
    const auto update = JsonTool::Read<TAchieve>(DataObject(pack));
    // The writes below go through this pointer into the record that the controller holds, so no
    // separate update call follows. An unknown id adds no record and raises no event.
    TAchieve* record = TaskController::Instance().Achieves.Find(update.id);
    if (!record) {
      Log::Warning("an achievement push names achievement {}, which the player does not have", update.id);
      return;
    }
    record->progress = update.progress;
    record->status = update.status;
    record->id = update.id;
    // Only this status touches the red dot. Any other one leaves the dot as it was, even if the
    // achievement was ready before.
    if (update.status == kAchievementReady) {
      RedDotManager::Instance().MarkRedDot("Achievement", true);
    }
    // Raised after the record is filled, so that a listener reads the new progress and status.
    EventCenter::Instance().Emit(EventId::ACHIEVEMENT_CHANGE);
  } catch (const std::exception& error) {
    Log::Warning("dropped an achievement push: {}", error.what());
  }
}

void PushResponse::GiftResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // Kept in a local because exchange is bound by reference and may point into it.
  const Json data = DataObject(pack);
  const Json& exchange = JsonTool::Member(data, "exchange");
  // No list is an empty one: nothing is on sale.
  UI::Store::StoreDataController::Instance().UpdateGiftsOnSale(exchange.is_null() ? Json::array() : exchange);
  EventCenter& events = EventCenter::Instance();
  // Both events follow the store's update, so that a listener that reads the store finds the new
  // gifts.
  events.Emit(EventId::GEM_GIFT_INFO_UPDATE);
  events.Emit(EventId::CHAPTER_GIFT_INFO_UPDATE);
}

void PushResponse::FirstGetEquip::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // Called only for its check: data that is no object throws before the flag is stored.
  DataObject(pack);
  // The flag is written once for each user. Later pushes skip the write but still run the unlock
  // check.
  if (!LocalStorage::GetOr(LocalStorageId::FirstGetEquip, kPerUser, false)) {
    LocalStorage::SetStorage(LocalStorageId::FirstGetEquip, true, kPerUser);
  }
  // Comes after the write, so that an unlock condition that reads the flag finds it set.
  UnLockManager::Instance().CheckUpdate();
}

void PushResponse::PayToServerResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // No model is changed here: the whole object goes to whoever listens for the event.
  EventCenter::Instance().Emit<Json>(EventId::PAY_TO_SERVER_RESPONSE, DataObject(pack));
}

void PushResponse::PUSH_TEST::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  // The result is dropped: the push must carry an object, but nothing from it is stored. The next
  // three handlers do the same.
  DataObject(pack);
}

void PushResponse::SignResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  DataObject(pack);
}

void PushResponse::SevenDayPointResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  DataObject(pack);
}

void PushResponse::DailyWeeklyChestResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  DataObject(pack);
}

void PushResponse::ResourceResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  UserManager& user = UserManager::Instance();
  // Without data, value_or gives an empty record and the loop does nothing. The loop binds to a
  // member of that temporary, which keeps it alive until the last round.
  for (const TResource& resource : DataRecord<TResources>(pack).value_or(TResources()).resources) {
    // Resources of any other kind are passed over without a log entry, and two entries of one kind
    // are applied in the order of the list.
    if (resource.rid == ResourceType::Diamond) {
      user.SetDiamond(resource.amount);
    } else if (resource.rid == ResourceType::Gold) {
      user.SetGoldCoins(resource.amount);
    }
  }
}

}  // namespace velmarsk
