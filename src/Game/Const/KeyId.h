/*
 * Lets a mistyped key stop the build instead of reaching the text lookup as an unknown string. The
 * string is the key, and the constant's name only a handle for the code: the two are equal except
 * for error_tips_buy_skill and success_tips_buysuccess. Renaming a constant touches code alone,
 * while changing a string asks for a different text.
 */
#pragma once

#include <string_view>

/// The text keys that several features use.
namespace velmarsk::KeyId {

inline constexpr std::string_view item_packuse_1 = "item_packuse_1";
inline constexpr std::string_view error_tips_equip_merge = "error_tips_equip_merge";
inline constexpr std::string_view error_tips_click = "error_tips_click";
inline constexpr std::string_view chapter_ui_1 = "chapter_ui_1";
inline constexpr std::string_view chapter_ui_2 = "chapter_ui_2";
inline constexpr std::string_view common_ui_countdown_1 = "common_ui_countdown_1";
inline constexpr std::string_view common_ui_countdown_2 = "common_ui_countdown_2";
inline constexpr std::string_view common_ui_countdown_3 = "common_ui_countdown_3";
inline constexpr std::string_view error_tips_equip_maxqual = "error_tips_equip_maxqual";
inline constexpr std::string_view tips_ad_title_1 = "tips_ad_title_1";
inline constexpr std::string_view tips_ad_desc_1 = "tips_ad_desc_1";
// Numbers need not run on: this list goes from 1 to 3, so do not build a key by counting.
inline constexpr std::string_view tips_ad_desc_3 = "tips_ad_desc_3";
inline constexpr std::string_view btn_cancel = "btn_cancel";
inline constexpr std::string_view mail_ui_time_1 = "mail_ui_time_1";
inline constexpr std::string_view mail_ui_time_2 = "mail_ui_time_2";
inline constexpr std::string_view error_tips_mail_1 = "error_tips_mail_1";
inline constexpr std::string_view error_tips_mail_2 = "error_tips_mail_2";
inline constexpr std::string_view error_tips_mail_3 = "error_tips_mail_3";
inline constexpr std::string_view error_tips_mail_4 = "error_tips_mail_4";
// The key has buyskill as one word, so searching for the constant's name misses it.
inline constexpr std::string_view error_tips_buy_skill = "error_tips_buyskill";
inline constexpr std::string_view error_tips_saleskill = "error_tips_saleskill";
inline constexpr std::string_view error_tips_lockskill = "error_tips_lockskill";
inline constexpr std::string_view error_tips_ins_energy = "error_tips_ins_energy";
inline constexpr std::string_view error_tips_ins_gold = "error_tips_ins_gold";
// The key starts with error_tips, unlike the constant; go by the string when looking for its text.
inline constexpr std::string_view success_tips_buysuccess = "error_tips_buysuccess";
inline constexpr std::string_view error_tips_guide_vehicleparts = "error_tips_guide_vehicleparts";
inline constexpr std::string_view error_tips_not_open = "error_tips_not_open";
inline constexpr std::string_view error_tips_save_failed = "error_tips_save_failed";

}  // namespace velmarsk::KeyId
