/*
 * The sound constants already include the folder that Path holds, so they go to SoundManager
 * without prepending it.
 */
#pragma once

#include <string_view>

/// Resource paths of sounds.
namespace velmarsk::SoundPath {

inline constexpr std::string_view Path = "Audio/";
inline constexpr std::string_view BGM_HOME = "Audio/bgm_home";
inline constexpr std::string_view BUTTON_CLICK = "Audio/button_click";
inline constexpr std::string_view BUTTON_CANCEL = "Audio/button_cancel";

}  // namespace velmarsk::SoundPath
