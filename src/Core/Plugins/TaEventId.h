/*
 * Names to pass to TaTool::PostEvent and PostEventWithValue. They view string literals, so they
 * stay valid for the whole run. The texts are what the analytics side sees, so changing one splits
 * an event's history there.
 */
#pragma once

#include <string_view>

/// What the analytics event "client_event" carries as its property "event".
namespace velmarsk::TaEventId {

inline constexpr std::string_view LevelUp = "LevelUp";
inline constexpr std::string_view SkillSelected = "SkillSelected";
inline constexpr std::string_view ADStart = "ADStart";
inline constexpr std::string_view ADEnd = "ADEnd";
inline constexpr std::string_view ScreenADS_Start = "ScreenADS_Start";
inline constexpr std::string_view ScreenADS_End = "ScreenADS_End";
inline constexpr std::string_view BattleRound = "BattleRound";
inline constexpr std::string_view AttributionCh = "AttributionCh";
inline constexpr std::string_view AttributionConversion = "AttributionConversion";
inline constexpr std::string_view AttributionOpenAttribution = "AttributionOpenAttribution";
inline constexpr std::string_view AttributionData = "AttributionData";
inline constexpr std::string_view AttributionDeeplink = "AttributionDeeplink";
// The one text that differs from its constant's name: reports list it as car_count, not CarCount.
inline constexpr std::string_view CarCount = "car_count";

}  // namespace velmarsk::TaEventId
