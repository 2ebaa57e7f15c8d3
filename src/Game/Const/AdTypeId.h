/*
 * Gives each ad placement one shared name, so that callers need not type the text themselves. Each
 * constant's name equals its text, so a search for either finds both; a mistyped constant fails to
 * compile, where a mistyped string would not. The views point at literals that live as long as the
 * program, so they can be kept without a copy.
 */
#pragma once

#include <string_view>

/// The placements of rewarded ads.
namespace velmarsk::AdTypeId {

inline constexpr std::string_view StoreDailyShop = "StoreDailyShop";
inline constexpr std::string_view StoreChestNormal = "StoreChestNormal";
inline constexpr std::string_view StoreChestAdvance = "StoreChestAdvance";
inline constexpr std::string_view StoreGoldShop = "StoreGoldShop";
inline constexpr std::string_view StoreCar = "StoreCar";
inline constexpr std::string_view BuyEnergy = "BuyEnergy";
inline constexpr std::string_view QuickPatrol = "QuickPatrol";
inline constexpr std::string_view GetCar = "GetCar";
inline constexpr std::string_view BattleRevive = "BattleRevive";
inline constexpr std::string_view BattleRewardDouble = "BattleRewardDouble";
inline constexpr std::string_view BattleChestGoldDouble = "BattleChestGoldDouble";
inline constexpr std::string_view BattleRefreshSkill = "BattleRefreshSkill";
inline constexpr std::string_view BattleAddAllSkill = "BattleAddAllSkill";
// Not the same id as BattleSpeedUp below, which is in the group that is not offered.
inline constexpr std::string_view BattleGameSpeed = "BattleGameSpeed";
inline constexpr std::string_view DoubleRewardSignChest = "DoubleRewardSignChest";
inline constexpr std::string_view DoubleRewardSignReward = "DoubleRewardSignReward";
inline constexpr std::string_view DoubleRewardDailyChest = "DoubleRewardDailyChest";
inline constexpr std::string_view DoubleRewardWeeklyChest = "DoubleRewardWeeklyChest";

// Not offered anywhere
inline constexpr std::string_view DiscountDaily = "DiscountDaily";
inline constexpr std::string_view DiscountWeekly = "DiscountWeekly";
inline constexpr std::string_view DiscountMonthly = "DiscountMonthly";
inline constexpr std::string_view EventFreePack = "EventFreePack";
// The Battle prefix does not tell whether a placement is offered: BattleRevive stands in the group
// above, this one does not.
inline constexpr std::string_view BattleMagnetic = "BattleMagnetic";
inline constexpr std::string_view BattleSpeedUp = "BattleSpeedUp";
inline constexpr std::string_view BattleSelectSkill = "BattleSelectSkill";

}  // namespace velmarsk::AdTypeId
