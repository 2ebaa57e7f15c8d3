/*
 * Draws the patrol time and what follows from it: the clock, the estimate cells, the hourly rates
 * and the two cool-down buttons. A new time enters through UpdateHangingTime, which redraws the
 * clock at once but rebuilds the cells only when the count of whole ten minutes changes. Nothing
 * here watches the rates or MaxHangTime, so they must be set before the time that is to be drawn
 * with them.
 */
#include "Game/UI/Hanging/PatrolEarningsPopBase.h"

#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"
#include "Game/Const/KeyId.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk::UI::Hanging {
namespace {

constexpr std::string_view kTimeKey = "patrol_UI_desc_earning_time";
constexpr std::string_view kRateKey = "patrol_UI_desc_earning_speed";
/// Gold and experience are counted in tens of minutes.
constexpr float kTensPerHour = 6;

std::string TwoDigits(int64_t number) {
  return fmt::format("{:02}", number);
}

std::string TimeText(int64_t seconds) {
  constexpr int64_t kHour = PatrolEarningsPopBase::kHour;
  constexpr int64_t kMinute = PatrolEarningsPopBase::kMinute;
  if (seconds >= kHour) {
    // 3725 seconds show as hours and minutes, "01" and "02"; below an hour the other text takes
    // minutes and seconds.
    return LocalManager::GetText(KeyId::common_ui_countdown_2, TwoDigits(seconds / kHour),
                                 TwoDigits(seconds % kHour / kMinute));
  }
  return LocalManager::GetText(KeyId::common_ui_countdown_1, TwoDigits(seconds / kMinute),
                               TwoDigits(seconds % kMinute));
}

std::string RateText(float perHour) {
  return fmt::format("{:g}", perHour);
}

}  // namespace

void PatrolEarningsPopBase::UpdateHangingTime(int64_t seconds) {
  // The inner max keeps the clamp's upper bound from falling below its lower one, which std::clamp
  // does not allow.
  _hangingTime = std::clamp<int64_t>(seconds, 0, std::max<int64_t>(0, MaxHangTime));
  _hangingTimeText->SetText(kTimeKey, TimeText(_hangingTime));
  // 1199 seconds give 1 and 1200 give 2, so the cells are rebuilt at the full ten minutes.
  if (const int64_t tens = _hangingTime / (10 * kMinute); tens != _estimatedTens) {
    UpdateReward();
  }
  LastMinutes = _hangingTime / kMinute;
  // LastHours stays 0 through the first hour, so the rates are redrawn on each call until then,
  // and later only when the hour grows.
  if (const int64_t hours = _hangingTime / kHour; LastHours == 0 || hours - LastHours >= 1) {
    ShowRates();
    LastHours = hours;
  }
}

void PatrolEarningsPopBase::ShowRates() const {
  GoldRewardText->SetText(kRateKey, RateText(GoldRewardPerMinute.count));
  ExpRewardText->SetText(kRateKey, RateText(ExpRewardPerMinute.count));
}

void PatrolEarningsPopBase::UpdateReward() {
  UITools::DestroyAllChildren(Content);
  const int64_t minutes = _hangingTime / kMinute;
  // Only whole ten minutes and whole hours earn.
  const int64_t wholeTens = minutes / 10;
  const int64_t wholeHours = minutes / 60;
  const auto tens = static_cast<float>(wholeTens);
  const auto hours = static_cast<float>(wholeHours);
  _estimatedTens = wholeTens;
  // At 600 gold an hour, 25 minutes hold two whole tens: 600 / 6 * 2 = 200. The last three stay at
  // 0 until a full hour.
  const std::pair<const RewardItemData&, float> earnings[] = {
      {GoldRewardPerMinute, GoldRewardPerMinute.count / kTensPerHour * tens},
      {ExpRewardPerMinute, ExpRewardPerMinute.count / kTensPerHour * tens},
      {DnaRewardPerMinute, DnaRewardPerMinute.count * hours},
      {PaperRewardPerMinute, PaperRewardPerMinute.count * hours},
      {EquipRewardPerMinute, EquipRewardPerMinute.count * hours},
  };
  bool isEmpty = true;
  for (const auto& [rate, amount] : earnings) {
    // Fractions are cut off, so an earning below 1 gets no cell.
    if (const int count = TruncateToInt(amount); count != 0) {
      const Ref<ItemPropBase> cell = Instantiate(Prefab, Content);
      cell->Object().SetActive(true);
      cell->OnUpdateView(rate.id, count);
      isEmpty = false;
    }
  }
  EmptyTip->SetActive(isEmpty);
}

void PatrolEarningsPopBase::CoolDown(int seconds) {
  _cdTime = std::max(0, seconds);
  NormalBtn->SetActive(_cdTime == 0);
  WaitBtn->SetActive(_cdTime > 0);
  if (_cdTime > 0) {
    CoolDownText->SetText(fmt::format("{:02}:{:02}", _cdTime / 60, _cdTime % 60));
  }
}

void PatrolEarningsPopBase::Reset() {
  LastMinutes = 0;
  LastHours = 0;
  // No real count equals -1, so the call below rebuilds the cells even if they already stood at 0
  // tens.
  _estimatedTens = -1;
  UpdateHangingTime(0);
}

}  // namespace velmarsk::UI::Hanging
