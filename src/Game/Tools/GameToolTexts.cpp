/*
 * Formats durations, timestamps and large numbers for display. Countdowns are split into units
 * here and worded by LocalManager, while the short forms are put together directly. Dates use the
 * device's time zone.
 */
#include "Game/Tools/GameToolTexts.h"

#include <fmt/chrono.h>

#include "Core/Text/LocalManager.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Time.h"
#include "Game/Const/KeyId.h"

namespace velmarsk {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;
constexpr int kHoursPerDay = 24;

int WholeUnits(int64_t amount, int unit) {
  return FloorToInt(static_cast<float>(amount) / static_cast<float>(unit));
}

std::string TwoDigits(int64_t number) {
  return fmt::format("{:02}", number);
}

}  // namespace

// The two largest fitting units are shown and the rest is cut off, not rounded. 90061 seconds are
// 25 hours and a minute, so the text gets 1 and "01" for days and hours; 3725 seconds give "01"
// and "02" for hours and minutes.
std::string GameTool::TimeShowCountDown(int64_t cd) {
  if (cd <= 0) {
    return "";
  }
  const int hours = WholeUnits(cd, kHour);
  const int minutes = WholeUnits(cd % kHour, kMinute);
  if (hours >= kHoursPerDay) {
    return LocalManager::GetText(KeyId::common_ui_countdown_3, WholeUnits(hours, kHoursPerDay),
                                 TwoDigits(hours % kHoursPerDay));
  }
  if (hours >= 1) {
    return LocalManager::GetText(KeyId::common_ui_countdown_2, TwoDigits(hours), TwoDigits(minutes));
  }
  return LocalManager::GetText(KeyId::common_ui_countdown_1, TwoDigits(minutes), TwoDigits(cd % kMinute));
}

std::string GameTool::TimeShowCountDownTo(int64_t endTime) {
  return TimeShowCountDown(endTime - TimerManager::TimeNow());
}

std::string GameTool::TimeShowSingleCD(int64_t cd) {
  for (const auto& [unit, letter] : {std::pair(kDay, 'D'), std::pair(kHour, 'H'), std::pair(kMinute, 'M')}) {
    // The comparison is strict, so a unit takes over only past its full length: 86400 gives "24H",
    // while 90000 gives "1D". Units must run from largest to smallest, or minutes would catch
    // everything above 60.
    if (cd > unit) {
      return fmt::format("{}{}", WholeUnits(cd, unit), letter);
    }
  }
  return cd >= 0 ? fmt::format("{}S", cd) : "";
}

std::chrono::local_time<std::chrono::milliseconds> GameTool::GetTimeFromTimeStamp(int64_t timestamp, bool millisecond) {
  using namespace std::chrono;
  constexpr int64_t kFarthest = int64_t{1} << 50;  // A server's number must not overflow the arithmetic.
  // The clamp must come before the multiplication below: 2^50 times 1000 is about 1.1e18, which
  // still fits in 64 bits.
  timestamp = std::clamp(timestamp, -kFarthest, kFarthest);
  // The offset is that of the present moment, not of `timestamp`. Where clocks change for summer,
  // a date from the other half of the year can differ by an hour from what GetTimeShow prints.
  const seconds offset(fmt::localtime(Clock::UnixSeconds()).tm_gmtoff);
  return local_time<milliseconds>(offset + milliseconds(millisecond ? timestamp : timestamp * 1000));
}

std::string GameTool::GetTimeShow(int64_t timestamp) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(timestamp));
}

// 10001 is the first value to be shortened, to "10.0K". There is no larger unit, so 1234567
// becomes "1234.6K", and negative numbers are written out in full.
std::string GameTool::ConvertScale(int value) {
  return value <= 10000 ? std::to_string(value) : fmt::format("{:.1f}K", static_cast<float>(value) / 1000);
}

}  // namespace velmarsk
