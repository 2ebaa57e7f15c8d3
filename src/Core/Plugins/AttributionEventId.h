#pragma once

#include <string_view>

/// The names of attribution events.
namespace velmarsk::AttributionEventId {

inline constexpr std::string_view RewardAdCount = "RewardAdCount";
inline constexpr std::string_view GameTimeTotal = "GameTimeTotal";
inline constexpr std::string_view ChapterNumber = "ChapterNumber";

}  // namespace velmarsk::AttributionEventId
