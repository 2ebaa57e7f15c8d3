#include "Game/Net/PushResponse.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Engine/Base/Log.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Task/TaskController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kAchievementReady = 1;

Json DataObject(const ISocketPack& pack) {
  Json data = pack.Data();
  return data.is_object() ? data : throw Error("push {} carries no object", pack.c);
}

}  // namespace

void PushResponse::SignResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  DataObject(pack);
}

void PushResponse::GiftResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  UI::Store::StoreDataController::Instance().UpdateGiftsOnSale(JsonTool::Member(DataObject(pack), "exchange"));
  EventCenter& events = EventCenter::Instance();
  events.Emit(EventId::GEM_GIFT_INFO_UPDATE);
  events.Emit(EventId::CHAPTER_GIFT_INFO_UPDATE);
}

void PushResponse::PayGiftResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (const auto stage = JsonTool::DeserializeObject<TExchangeStage>(pack.DataText())) {
    UserManager::Instance().UpdateExchangeStage(*stage);
  }
}

void PushResponse::DailyWeeklyTaskResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  const Json data = DataObject(pack);
  const auto quests = JsonTool::Read<std::vector<TQuestElement>>(JsonTool::Member(data, "quest"));
  TaskController::Instance().UpdateDailyWeeklyData(quests);
}

void PushResponse::DailyWeeklyChestResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  DataObject(pack);
}

void PushResponse::AchievementResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  try {
    const auto update = JsonTool::Read<TAchieve>(DataObject(pack));
    TAchieve* record = TaskController::Instance().Achieves.Find(update.id);
    if (!record) {
      return;
    }
    record->progress = update.progress;
    record->status = update.status;
    record->id = update.id;
    if (update.status == kAchievementReady) {
      RedDotManager::Instance().MarkRedDot("Achievement", true);
    }
    EventCenter::Instance().Emit(EventId::ACHIEVEMENT_CHANGE);
  } catch (const std::exception& error) {
    Log::Warning("dropped an achievement push: {}", error.what());
  }
}

void PushResponse::ATargetResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  TATargetResponse response;
  GameTool::ConvertJObjectToClass(response, DataObject(pack));
  ActivityDataController::Instance().UpdateATarget(response);
}

}  // namespace velmarsk
