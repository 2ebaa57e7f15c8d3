/*
 * Fixes the texts under which EventCenter files its handlers, grouped by the type of value that
 * each event carries. The center compares the text and not the constant's name, so two constants
 * with equal text would share one list of handlers. The headings and trailing notes are the only
 * record of the types here, and the compiler can't check them. A wrong type shows at run time: On
 * throws when the event is already of another kind, while Emit with a type runs no handler and
 * reports nothing.
 */
#pragma once

#include <string_view>

/// The ids of all events. Every raiser and listener of an id must use the type that stands with it here.
namespace velmarsk::EventId {

// Without a value
inline constexpr std::string_view ON_APPLICATION_PAUSE = "ON_APPLICATION_PAUSE";
// Use On, Off and Emit without a template argument for this group. Once a typed handler is
// registered under such an id, the plain Emit throws; with no entry at all it just returns.
inline constexpr std::string_view TaskAppConfigOK = "TaskAppConfigOK";
// A raise is not stored. A listener that registers after it hears nothing until the next one, so
// register before the work that ends in the raise begins.
inline constexpr std::string_view RESOURCE_LOAD_COMPLETE = "RESOURCE_LOAD_COMPLETE";
inline constexpr std::string_view START_LOGIN = "START_LOGIN";
// A handler of an event without a value has to fetch the new state itself, so the raiser must
// store a change before it raises.
inline constexpr std::string_view LANGUAGE_CHANGE = "LANGUAGE_CHANGE";
inline constexpr std::string_view USER_ATTACK_CHANGE = "USER_ATTACK_CHANGE";
inline constexpr std::string_view USER_HP_CHANGE = "USER_HP_CHANGE";
inline constexpr std::string_view USER_SPEED_CHANGE = "USER_SPEED_CHANGE";
inline constexpr std::string_view GOLDS_UPDATE = "GOLDS_UPDATE";
inline constexpr std::string_view UNLOCAK_CAR = "UNLOCAK_CAR";
inline constexpr std::string_view ACTIVITY_UPDATE = "ACTIVITY_UPDATE";
inline constexpr std::string_view GET_ACTIVITY_SIGN_REWARD = "GET_ACTIVITY_SIGN_REWARD";
inline constexpr std::string_view GEM_GIFT_INFO_UPDATE = "GEM_GIFT_INFO_UPDATE";
inline constexpr std::string_view CHAPTER_GIFT_INFO_UPDATE = "CHAPTER_GIFT_INFO_UPDATE";
inline constexpr std::string_view ACTIVITY_POINT = "ACTIVITY_POINT";
inline constexpr std::string_view ACTIVITY_INFO_UPDATE = "ACTIVITY_INFO_UPDATE";
inline constexpr std::string_view QUICK_RAPID_UPDATE = "QUICK_RAPID_UPDATE";
inline constexpr std::string_view BATTLE_EXP_NEED_CHANGE = "BATTLE_EXP_NEED_CHANGE";
inline constexpr std::string_view BATTLE_EXP_GAIN_CHANGE = "BATTLE_EXP_GAIN_CHANGE";
inline constexpr std::string_view BATTLE_LEVEL_NOW_CHANGE = "BATTLE_LEVEL_NOW_CHANGE";
inline constexpr std::string_view BATTLE_EXP_ENOUGH = "BATTLE_EXP_ENOUGH";
inline constexpr std::string_view BATTLE_MAIN_LEVEL_SELECTED = "BATTLE_MAIN_LEVEL_SELECTED";
inline constexpr std::string_view CheckFirstGuide = "CheckFirstGuide";
inline constexpr std::string_view DAILY_CHALLENGE_CHANGE = "DAILY_CHALLENGE_CHANGE";
// The text differs from the constant's name here. The map key and the error messages show
// "Revival", so search for both when tracing this event.
inline constexpr std::string_view RevivalRole = "Revival";
inline constexpr std::string_view KilledBoss = "KilledBoss";
inline constexpr std::string_view BATTLE_BOSS_EXIT = "BATTLE_BOSS_EXIT";
inline constexpr std::string_view BATTLE_ROUND_END = "BATTLE_ROUND_END";
inline constexpr std::string_view DAILY_SIGN_REFRESH = "DAILY_SIGN_REFRESH";
// To give an id a value later, change its listeners together. If On(DAILY_CHEST, ...) comes first,
// On<int>(DAILY_CHEST, ...) throws, though Emit<int> still runs the handler without a value.
inline constexpr std::string_view DAILY_CHEST = "DAILY_CHEST";
inline constexpr std::string_view WEEKLY_CHEST = "WEEKLY_CHEST";
inline constexpr std::string_view SIGN_CHEST = "SIGN_CHEST";
inline constexpr std::string_view DAILY_WEEKLY_TASK_MAINUI_RED_DOT = "DAILY_WEEKLY_TASK_MAINUI_RED_DOT";
inline constexpr std::string_view ACHIEVEMENT_CHANGE = "ACHIEVEMENT_CHANGE";
inline constexpr std::string_view EQUIP_COMPOUND = "EQUIP_COMPOUND";
inline constexpr std::string_view EQUIP_ADD = "EQUIP_ADD";
inline constexpr std::string_view SELECT_ADD = "SELECT_ADD";
inline constexpr std::string_view SELECT_REDUCE = "SELECT_REDUCE";
inline constexpr std::string_view MAIL_UPDATE = "MAIL_UPDATE";
inline constexpr std::string_view EXCHANGE_STAGE_UPDATE = "EXCHANGE_STAGE_UPDATE";
inline constexpr std::string_view PLAYER_SKILL_MAIN_UI_RED_POINT = "PLAYER_SKILL_MAIN_UI_RED_POINT";

// int
inline constexpr std::string_view SET_LOADING_TEXT = "SET_LOADING_TEXT";
// The type must be int exactly. With handlers added by On<int>, Emit<int64_t> matches neither cast
// in Emit and returns without calling them.
inline constexpr std::string_view ITEM_CHANGE = "ITEM_CHANGE";
inline constexpr std::string_view ENERGY_BUY_UPDATE = "ENERGY_BUY_UPDATE";
inline constexpr std::string_view MAX_DISTANCE_CHANGE = "MAX_DISTANCE_CHANGE";
// An int and not a bool, so listeners register with On<int>, and Emit<bool> would not reach them.
inline constexpr std::string_view MAIN_UI_TOGGLE = "MAIN_UI_TOGGLE";
inline constexpr std::string_view ATARGET_CHANGE = "ATARGET_CHANGE";
inline constexpr std::string_view KillNumberUpdate = "KillNumberUpdate";
inline constexpr std::string_view GoldCoinUpdate = "GoldCoinUpdate";
// The argument is converted to int before the handlers see it: Emit<int>(SetBattleTime, 2.7f)
// hands them 2.
inline constexpr std::string_view SetBattleTime = "SetBattleTime";
inline constexpr std::string_view BATTLE_EVENT_COMING = "BATTLE_EVENT_COMING";
inline constexpr std::string_view SkillCurrencyChanged = "SkillCurrencyChanged";
inline constexpr std::string_view SIGN_AD = "SIGN_AD";
// Leaving needs the same type as joining: Off<int> finds the handlers of On<int>, while the plain
// Off throws on them.
inline constexpr std::string_view EQUIPING_CHANGE = "EQUIPING_CHANGE";
inline constexpr std::string_view PLAYER_SKILL_LEVEL_UP = "PLAYER_SKILL_LEVEL_UP";

// Other plain values
inline constexpr std::string_view ON_APPLICATION_RESUME = "ON_APPLICATION_RESUME";              // int64_t: seconds away
inline constexpr std::string_view PAUSE_BEHAVIOUR_EVENT = "PAUSE_BEHAVIOUR_EVENT";              // bool
inline constexpr std::string_view FIRST_LOGIN_SERVER_COMPLETE = "FIRST_LOGIN_SERVER_COMPLETE";  // bool
inline constexpr std::string_view REPAIR_CAR_UI = "REPAIR_CAR_UI";                              // bool
inline constexpr std::string_view PauseCar = "PauseCar";                                        // bool
// Name float even when the argument is a double: Emit<float>(id, 0.5) converts the value, but
// Emit<double> would miss the float handlers.
inline constexpr std::string_view UPDATE_LOGIN_PROGRESS = "UPDATE_LOGIN_PROGRESS";              // float
inline constexpr std::string_view BOSS_HP_UPDATE = "BOSS_HP_UPDATE";                            // float
// With Emit<std::string>, a literal becomes a temporary string that ends with the raise, so a
// handler that needs the text later must copy it. Emit<std::string_view> does not reach these
// handlers.
inline constexpr std::string_view PURCHASE_CALLBACK = "PURCHASE_CALLBACK";                      // std::string
inline constexpr std::string_view BOSS_NAME_UPDATE = "BOSS_NAME_UPDATE";                        // std::string
inline constexpr std::string_view RoleAnimation = "RoleAnimation";                              // std::string
inline constexpr std::string_view INIT_MAP_RECT = "INIT_MAP_RECT";                              // Rect
inline constexpr std::string_view PAY_TO_SERVER_RESPONSE = "PAY_TO_SERVER_RESPONSE";            // Json
inline constexpr std::string_view BUFF_CHANGE = "BUFF_CHANGE";                                  // BuffIdEnum
inline constexpr std::string_view LOCK_UPDATE_STATE = "LOCK_UPDATE_STATE";                      // FunctionType

// Arguments
inline constexpr std::string_view ITEMPROP_CALLBACK_EXTRADATA = "ITEMPROP_CALLBACK_EXTRADATA";
// An event carries one value at most, so several have to travel together in one object.
inline constexpr std::string_view BattleMainTouchChanged = "BattleMainTouchChanged";
inline constexpr std::string_view TALENT_UNLOCK = "TALENT_UNLOCK";

// std::vector<int>
inline constexpr std::string_view BloodUpdate = "BloodUpdate";
// The type says nothing of the length, so raisers and listeners must agree on the count and order
// of the numbers.
inline constexpr std::string_view BATTLE_BOSS_START = "BATTLE_BOSS_START";

// A list of AbstractWeapon
inline constexpr std::string_view AddWeaponToSlot = "AddWeaponToSlot";
inline constexpr std::string_view RemoveWeaponFormSlot = "RemoveWeaponFormSlot";

// Ref<GameObject>
inline constexpr std::string_view NODE_ACTIVATION = "NODE_ACTIVATION";
// A Ref can be empty, so test it before use.
inline constexpr std::string_view InitGuideDropItem = "InitGuideDropItem";

// An object of a feature
inline constexpr std::string_view DEV_LOGIN_ITEM_SELECT = "DEV_LOGIN_ITEM_SELECT";    // HostOption
// The types named in this group are not declared here; a raiser or listener has to include them
// itself.
inline constexpr std::string_view DEV_LOGIN_OK = "DEV_LOGIN_OK";                      // LoginFlowOptionsData
inline constexpr std::string_view USER_CAR_SKILL_CHANGE = "USER_CAR_SKILL_CHANGE";    // UserCarSkill
inline constexpr std::string_view CHEST_OPEN = "CHEST_OPEN";                          // ChestInfo
inline constexpr std::string_view SelectSkill = "SelectSkill";                        // ItemBattleSkill
inline constexpr std::string_view SelectSkillFinish = "SelectSkillFinish";            // cfg::BattleSkillNew
inline constexpr std::string_view BattleWeaponSkillClick = "BattleWeaponSkillClick";  // BattleWeaponSkill
inline constexpr std::string_view BattleSaleWeapon = "BattleSaleWeapon";              // CommonSkillDetail
inline constexpr std::string_view SKILL_LOCK = "SKILL_LOCK";                          // ItemLockButton
// A derived type is not matched to its base: handlers of On<Base> are missed by Emit<Derived>, so
// name the type given here.
inline constexpr std::string_view FireFirstTime = "FireFirstTime";                    // WeaponAttribute
inline constexpr std::string_view DAILY_WEEKLY_TASK = "DAILY_WEEKLY_TASK";            // TaskCellData
inline constexpr std::string_view CHEST_SHOW_REWARD = "CHEST_SHOW_REWARD";            // ChestShow
inline constexpr std::string_view SHOW_TALENT_TIPS = "SHOW_TALENT_TIPS";              // TalentTipsData
inline constexpr std::string_view EQUIP_LEVEL_CHANGE = "EQUIP_LEVEL_CHANGE";          // EquipData
inline constexpr std::string_view EQUIP_QUALITY_CHANGE = "EQUIP_QUALITY_CHANGE";      // EquipData
inline constexpr std::string_view SHOW_MAIL_DETAIL = "SHOW_MAIL_DETAIL";              // TMailData

// Neither raised nor heard
inline constexpr std::string_view Hello = "Hello";
// Declaring an id makes no entry; its first On does. Move an id to the group of its type when it
// comes into use.
inline constexpr std::string_view REFRESH_CHCHEST_RED_DOT = "REFRESH_CHCHEST_RED_DOT";
inline constexpr std::string_view MonsterLevelUpdate = "MonsterLevelUpdate";
inline constexpr std::string_view BATTLE_SKILL_CHANGE = "BATTLE_SKILL_CHANGE";
inline constexpr std::string_view START_BATTLE_EVENT = "START_BATTLE_EVENT";
inline constexpr std::string_view STOP_BATTLE_BOSS = "STOP_BATTLE_BOSS";
inline constexpr std::string_view SIMULATE_FINISH = "SIMULATE_FINISH";
inline constexpr std::string_view BATTLE_MONSTER_COUNT_CHANGE = "BATTLE_MONSTER_COUNT_CHANGE";
inline constexpr std::string_view BATTLE_BOSS_DEBUT = "BATTLE_BOSS_DEBUT";

// How a developer's login to the game server failed
inline constexpr std::string_view NET_CONNECT_FAILED = "NET_CONNECT_FAILED";  // string: the reason
// Carries another type than the failure above, so one handler can't serve both.
inline constexpr std::string_view LOGIN_REFUSED = "LOGIN_REFUSED";            // int: the reply's status
// The line to the game server is gone, closed by either side; its requests wait for the next login
inline constexpr std::string_view NET_CLOSED = "NET_CLOSED";

// The game server's line

}  // namespace velmarsk::EventId
