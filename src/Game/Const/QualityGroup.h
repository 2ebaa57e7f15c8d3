#pragma once

#include <string_view>

/// The `Type` of a row of TbCommonQuality: what kind of thing its look is for.
namespace velmarsk::QualityGroup {

inline constexpr std::string_view Item = "1";
inline constexpr std::string_view Equipment = "2";
inline constexpr std::string_view EquipmentSkill = "3";
inline constexpr std::string_view BattleSkill = "5";

}  // namespace velmarsk::QualityGroup
