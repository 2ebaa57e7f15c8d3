#include "Game/Net/ResponseRegister.h"

#include "Game/Net/LoginResponse.h"
#include "Game/Net/PushResponse.h"

namespace velmarsk {

void ResponseRegister::Regist() {
  ReciverBase::Regist();
  Add(ResponseId::LOGIN, std::make_unique<LoginResponse>());
  Add(ResponseId::SEVEN_DAYS_SIGN, std::make_unique<PushResponse::SignResponse>());
  Add(ResponseId::CHAPTER_GIFT, std::make_unique<PushResponse::GiftResponse>());
  Add(ResponseId::DAILYWEEKLYTASK, std::make_unique<PushResponse::DailyWeeklyTaskResponse>());
  Add(ResponseId::DAILYWEEKLYCHEST, std::make_unique<PushResponse::DailyWeeklyChestResponse>());
  Add(ResponseId::ACHIEVEMENT_REWARD, std::make_unique<PushResponse::AchievementResponse>());
  Add(ResponseId::ATARGET_CHANGE, std::make_unique<PushResponse::ATargetResponse>());
  Add(ResponseId::PAY_GIFT, std::make_unique<PushResponse::PayGiftResponse>());
}

}  // namespace velmarsk
