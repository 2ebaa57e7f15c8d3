/*
 * Ties the packet ids that the client listens for to the handlers that take them. Regist creates
 * one handler object for each id and hands over its ownership through Add. Apart from login, the
 * handlers are the nested classes of PushResponse. Declaring a handler class there does nothing by
 * itself: its id is served only once it has a line in Regist.
 */
#include "Game/Net/ResponseRegister.h"

#include "Game/Net/LoginResponse.h"
#include "Game/Net/PushResponse.h"

namespace velmarsk {

void ResponseRegister::Regist() {
  ReciverBase::Regist();
  Add(ResponseId::LOGIN, std::make_unique<LoginResponse>());
  Add(ResponseId::PUSH_TEST, std::make_unique<PushResponse::PUSH_TEST>());
  Add(ResponseId::LEVEL_EXP_UPDATE, std::make_unique<PushResponse::LevelExpResponse>());
  Add(ResponseId::SEVEN_DAYS_SIGN, std::make_unique<PushResponse::SignResponse>());
  // One packet carries both kinds of pack, so the gem packs need no line of their own.
  Add(ResponseId::CHAPTER_GIFT, std::make_unique<PushResponse::GiftResponse>());
  // The verdict on a receipt can come as a push of its own, long after the upload, so it needs a
  // handler here.
  Add(ResponseId::PUSH_PAY_TO_SERVER, std::make_unique<PushResponse::PayToServerResponse>());
  Add(ResponseId::FREE_SHOP_GIFT, std::make_unique<PushResponse::FreeShopGiftResponse>());
  Add(ResponseId::FIRST_GET_EQUIP, std::make_unique<PushResponse::FirstGetEquip>());
  // This type and the next declare no Handler, so the one inherited from ResponseBase runs for
  // them.
  Add(ResponseId::DAILY_SHOP_LIST, std::make_unique<PushResponse::DailyShopListGiftResponse>());
  Add(ResponseId::DAILY_SHOP_TIMES, std::make_unique<PushResponse::DailyShopTimesGiftResponse>());
  Add(ResponseId::DAILYWEEKLYTASK, std::make_unique<PushResponse::DailyWeeklyTaskResponse>());
  Add(ResponseId::DAILYWEEKLYCHEST, std::make_unique<PushResponse::DailyWeeklyChestResponse>());
  Add(ResponseId::ACHIEVEMENT_REWARD, std::make_unique<PushResponse::AchievementResponse>());
  Add(ResponseId::ITEMSINGLE, std::make_unique<PushResponse::ItemSingleResponse>());
  Add(ResponseId::ITEMARR, std::make_unique<PushResponse::ItemArrResponse>());
  Add(ResponseId::BUFFSINGLE, std::make_unique<PushResponse::BuffSingleResponse>());
  Add(ResponseId::BUFFARR, std::make_unique<PushResponse::BuffArrResponse>());
  Add(ResponseId::EQUIP_CHANGE, std::make_unique<PushResponse::EquipResponse>());
  Add(ResponseId::ATARGET_CHANGE, std::make_unique<PushResponse::ATargetResponse>());
  Add(ResponseId::SEVEN_DAY_CHALLENGE_POINT, std::make_unique<PushResponse::SevenDayPointResponse>());
  Add(ResponseId::MAIL, std::make_unique<PushResponse::MailResponse>());
  Add(ResponseId::PAY_GIFT, std::make_unique<PushResponse::PayGiftResponse>());
  // The device keeps the currencies and the energy, so RESOURCE and ENERGY have no handler here.
}

}  // namespace velmarsk
