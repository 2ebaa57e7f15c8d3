#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Times and numbers as the player reads them.
namespace velmarsk::GameTool {

/// Days and hours, hours and minutes, or minutes and seconds, in the current language. Empty once the time is up.
std::string TimeShowCountDown(int64_t cd);
/// The same for what is left until a time of the server's clock (`TimerManager::TimeNow`).
std::string TimeShowCountDownTo(int64_t endTime);
/// "3D", "24H", "60M" or "60S"; empty for a negative time.
std::string TimeShowSingleCD(int64_t cd);

/// The local time of a Unix time, by the offset that the time zone has today.
std::chrono::local_time<std::chrono::milliseconds> GetTimeFromTimeStamp(int64_t timestamp, bool millisecond = false);
/// "yyyy-MM-dd HH:mm:ss" in local time.
std::string GetTimeShow(int64_t timestamp);

/// "10000", "10.0K", "12.3K".
std::string ConvertScale(int value);

}  // namespace velmarsk::GameTool
