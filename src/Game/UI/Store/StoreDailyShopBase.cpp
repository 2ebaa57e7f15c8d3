/*
 * Fills the section's cells and writes the countdown. Init turns the seconds left into a restock
 * time on the server's clock, which later ticks subtract from, and SetRemainTimeText also keeps
 * the value it showed in RemainTime.
 */
#include "Game/UI/Store/StoreDailyShopBase.h"

#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Game/UI/Store/ItemDailyShopBase.h"

namespace velmarsk {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

void StoreDailyShopBase::Init(int64_t remainSeconds, const std::vector<ItemDailyShopData>& entries) {
  RefreshTime = TimerManager::TimeNow() + remainSeconds;
  SetRemainTimeText(remainSeconds);
  // Entries beyond the number of cells are not shown.
  for (size_t i = 0; i < Items.size(); ++i) {
    Items[i]->Object().SetActive(i < entries.size());
    if (i < entries.size()) {
      Items[i]->Init(entries[i]);
    }
  }
}

void StoreDailyShopBase::SetRemainTimeText(int64_t seconds) {
  // A restock time already past shows zero rather than a negative time.
  const int64_t left = std::max<int64_t>(0, seconds);
  RemainTime = left;
  const int64_t hours = left % kSecondsPerDay / kSecondsPerHour;
  if (left > kSecondsPerDay) {
    remainTimeText->SetText("common_ui_countdown_3", left / kSecondsPerDay, fmt::format("{:02}", hours));
  } else {
    // 5400 seconds left give 01 and 30.
    remainTimeText->SetText("common_ui_countdown_2", fmt::format("{:02}", hours),
                            fmt::format("{:02}", left % kSecondsPerHour / 60));
  }
}

}  // namespace velmarsk
