#pragma once

#include <string_view>

/// The key names of LocalStorage, each with the type of its value. Saves depend on every spelling.
namespace velmarsk::LocalStorageId {

// Per device
inline constexpr std::string_view IS_FIRST_LOGIN = "IS_FIRST_LOGIN";                // bool
inline constexpr std::string_view DEV_DEVICEID = "DEV_DEVICEID";                    // string
inline constexpr std::string_view LOCAL_LANGUAGE = "LOCAL_LANGUAGE";                // string, a language code
inline constexpr std::string_view VOLUME_MUSIC = "VOLUME_MUSIC";                    // float
inline constexpr std::string_view VOLUME_EFFECT = "VOLUME_EFFECT";                  // float
inline constexpr std::string_view MUTE_MUSIC = "MUTE_MUSIC";                        // bool
inline constexpr std::string_view MUTE_EFFECT = "MUTE_EFFECT";                      // bool
inline constexpr std::string_view ENERGY_BUY_TIMES_1001 = "ENERGY_BUY_TIMES_1001";  // int, energy purchases
inline constexpr std::string_view PAY_CLIENT_ORDERS = "PAY_CLIENT_ORDERS";          // list of orders

// Per user
inline constexpr std::string_view BattleChapter = "BattleChapter";    // int
inline constexpr std::string_view WinChapter = "WinChapter";          // int
inline constexpr std::string_view Survival = "Survival";              // int
inline constexpr std::string_view FirstGetEquip = "FirstGetEquip";    // bool
inline constexpr std::string_view FirstBattle = "FirstBattle";        // bool
inline constexpr std::string_view FirstOpenChest = "FirstOpenChest";  // bool
inline constexpr std::string_view CDTime = "CD_TIME";                 // int64_t, server time
inline constexpr std::string_view GameTimeAccum = "GameTimeAccum";    // int, minutes played
inline constexpr std::string_view RewardAdCount = "RewardAdCount";    // int, rewarded ads watched
inline constexpr std::string_view GOLD_NUM = "GOLD_NUM";              // int64_t
inline constexpr std::string_view DIAMOND_NUM = "DIAMOND_NUM";        // int64_t
inline constexpr std::string_view ADD_ONE_ENERGY = "ADD_ONE_ENERGY";  // int64_t, time of the last energy point
inline constexpr std::string_view ENERGY = "ENERGY";                  // int
inline constexpr std::string_view LEVEL = "LEVEL";                    // int
inline constexpr std::string_view EXP = "EXP";                        // int
inline constexpr std::string_view TALENT_TYPE_1 = "TALENT_TYPE_1";    // TTalent
inline constexpr std::string_view TALENT_TYPE_2 = "TALENT_TYPE_2";    // TTalent
inline constexpr std::string_view AD_ENERGY_BUY_TIEMDS =
    "AD_ENERGY_BUY_TIEMDS";  // int; the day's midnight follows the key
inline constexpr std::string_view PLAYER_SKILL_LEVEL_1 = "PLAYER_SKILL_LEVEL_1";    // int
inline constexpr std::string_view PLAYER_SKILL_LEVEL_2 = "PLAYER_SKILL_LEVEL_2";    // int
inline constexpr std::string_view PLAYER_SKILL_LEVEL_3 = "PLAYER_SKILL_LEVEL_3";    // int
inline constexpr std::string_view PLAYER_SKILL_LEVEL_4 = "PLAYER_SKILL_LEVEL_4";    // int
inline constexpr std::string_view PLAYER_SKILL_LEVEL_5 = "PLAYER_SKILL_LEVEL_5";    // int
inline constexpr std::string_view USER_CAR_PLAY = "USER_CAR_PLAY";                  // UserCarPlay
inline constexpr std::string_view USER_CAR = "USER_CAR";                            // list of cars
inline constexpr std::string_view USER_CAR_SKILL = "USER_CAR_SKILL";                // list of car skills
inline constexpr std::string_view USER_MAIN_LEVEL = "USER_MAIN_LEVEL";              // list of UserMainLevel
inline constexpr std::string_view USER_TALENT_CHALLENGE = "USER_TALENT_CHALLENGE";  // list of UserTalentChallenge
inline constexpr std::string_view USER_CHAPTER = "USER_CHAPTER";                    // int
inline constexpr std::string_view USER_ITEMS = "USER_ITEMS";                        // list of TItem
inline constexpr std::string_view USER_EXCHANGE = "USER_EXCHANGE";                  // list of UserExchangeStorage
inline constexpr std::string_view USER_EXCHANGE_ID = "USER_EXCHANGE_ID";
inline constexpr std::string_view USER_IS_AD_FREE = "USER_IS_AD_FREE";            // bool
inline constexpr std::string_view USER_MAIN_LEVEL_IDLE = "USER_MAIN_LEVEL_IDLE";  // list of UserMainLevelIdle

}  // namespace velmarsk::LocalStorageId
