/*
 * Turns the numbers given to a chest cell into its texts, buttons and red dot. CanBuy and
 * MaxGuaranteeCount are read at each call, so they have to be set before the methods that use
 * them.
 */
#include "Game/UI/Store/ChestBase.h"

#include <fmt/core.h>

#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Const/KeyId.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk::UI::Store {
namespace {

constexpr int kTenKeys = 10;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

std::string TwoDigits(int64_t number) {
  return fmt::format("{:02}", number);
}

}  // namespace

// With 12 keys the normal chest shows 12/10, with 9 it shows 9/1; the advanced chest shows 12/1,
// as it opens one at a time.
void ChestBase::SetKeyNum(int num) {
  _keyNum = num;
  _keyNumText->SetText(fmt::format("{}/{}", num, CanBuy && num >= kTenKeys ? kTenKeys : 1));
  RedDotManager::Instance().MarkRedDot(RedDot->key, num > 0);
  SetOpenButton(true, num != 0);
}

// 90000 seconds give 1 day and 01 hours; 3660 give 01 and 01, hours and minutes. Exactly 86400 is
// not above a day, so it gives 24 and 00.
void ChestBase::SetRemainTimeText(int64_t remainTime) {
  const std::string left =
      remainTime > kDay
          ? LocalManager::GetText(KeyId::common_ui_countdown_3, remainTime / kDay, TwoDigits(remainTime % kDay / kHour))
          : LocalManager::GetText(KeyId::common_ui_countdown_2, TwoDigits(remainTime / kHour),
                                  TwoDigits(remainTime % kHour / kMinute));
  _remainTimeText->SetText("common_ui_countdown_e", left);
}

void ChestBase::SetAdButton(bool enable) {
  _adBtn->Object().SetActive(enable);
  _remainTimeText->Object().SetActive(!enable);
}

void ChestBase::SetFree(bool isFree) {
  _free = isFree;
  SetAdButton(isFree);
}

void ChestBase::UpdateGuaranteeCount(int value) {
  _guaranteeCount = value <= 0 ? MaxGuaranteeCount : value;
  SetLastRewardText(_guaranteeCount);
}

void ChestBase::SetOpenButton(bool enable, bool ownKey) {
  _openBtn->Object().SetActive(enable);
  // The advanced chest has no diamond price to show, so its key picture stays even without a key.
  _ownKey->SetActive(CanBuy ? ownKey : true);
  _notOwnKey->SetActive(CanBuy && !ownKey);
}

void ChestBase::SetLastRewardText(int lastReward) {
  _lastRewardText->SetText("shop_chest_protect_2", lastReward);
}

}  // namespace velmarsk::UI::Store
