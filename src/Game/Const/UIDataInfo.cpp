/*
 * Fills the catalogue of windows and turns an entry into the two paths a window is built from: its
 * content template and the frame around it. Every entry sets a name, a folder and a level, and
 * leaves the rest to the defaults in the struct, so a short entry is a POP on BaseLayer with both
 * black background flags on and Stackable off. The entries are constants made from literals, so
 * they are ready before any dynamic initialiser reads them. Designated fields must keep the order
 * in which the struct declares them.
 */
#include "Game/Const/UIDataInfo.h"

#include <fmt/core.h>

#include "Game/Const/ResPath.h"

namespace velmarsk {

// The slash is added here, so UiPath must not end in one: MainUI gives "Prefab/UI/MainUI/MainUI".
std::string UIDataInfo::FullPath() const {
  return fmt::format("{}/{}", UiPath, Name);
}

// A type other than POP or SCREEN, such as SCREENMAIN, yields an empty view, so callers must be
// ready for a window without a frame path.
std::string_view UIDataInfo::UIBgPath() const {
  if (UiType == UIType::POP) {
    return ResPath::UIFRAME_POP;
  }
  return UiType == UIType::SCREEN ? ResPath::UIFRAME_SCREEN : "";
}

// The one entry at level 0, so no other entry here waits for it or holds it up.
const UIDataInfo UIDataInfo::MainUI = {.Name = "MainUI", .UiPath = "Prefab/UI/MainUI", .Level = 0};
const UIDataInfo UIDataInfo::TaskMainPop = {.Name = "TaskMainPop", .UiPath = "Prefab/UI/Task", .Level = 1};
// Shares level 3 with EnergyBuy, CommonRewardPop and EquipDetail: while one of them is current, a
// request for another waits.
const UIDataInfo UIDataInfo::CommonTipsPop = {.Name = "CommonTipsPop", .UiPath = "Prefab/UI/Common", .Level = 3};
const UIDataInfo UIDataInfo::EnergyBuy = {.Name = "EnergyBuy", .UiPath = "Prefab/UI/GamePlay", .Level = 3};
// No other entry has level 4, so a tip need not wait for a different window to close.
const UIDataInfo UIDataInfo::CommonTips = {
    .Name = "CommonTips", .UiPath = "Prefab/UI/Common", .Level = 4, .HaveBlackBg = false};
const UIDataInfo UIDataInfo::CommonBuyItemPop = {.Name = "CommonBuyItemPop", .UiPath = "Prefab/UI/Common", .Level = 1};
const UIDataInfo UIDataInfo::BattlePausePop = {.Name = "BattlePausePop", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::BattleSelectSkill = {
    .Name = "BattleSelectSkill", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::BattleCountPop = {.Name = "BattleCountPop", .UiPath = "Prefab/UI/Battle", .Level = 2};
const UIDataInfo UIDataInfo::BattleAttPop = {.Name = "BattleAttPop", .UiPath = "Prefab/UI/Battle", .Level = 2};
// The one entry that keeps the black background but turns clicks on it off.
const UIDataInfo UIDataInfo::BattleRevive = {
    .Name = "BattleRevive", .UiPath = "Prefab/UI/Battle", .Level = 1, .EnableClickBlackBg = false};
const UIDataInfo UIDataInfo::BattleCleared = {.Name = "BattleCleared", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::MainLevelReward = {
    .Name = "MainLevelReward", .UiPath = "Prefab/UI/Battle", .Level = 1, .UiType = UIType::SCREEN};
const UIDataInfo UIDataInfo::ActivitySevenDayFirst = {
    .Name = "ActivitySevenDayFirst", .UiPath = "Prefab/UI/Activity", .Level = 1};
const UIDataInfo UIDataInfo::MainLevelSelect = {
    .Name = "MainLevelSelect", .UiPath = "Prefab/UI/Battle", .Level = 1, .UiType = UIType::SCREEN};
// The underscore is part of the template's file name. Without it FullPath would name another file,
// and the window's key would change too.
const UIDataInfo UIDataInfo::PlayChallengeDailyEventMain = {
    .Name = "_PlayChallengeDailyEventMain", .UiPath = "Prefab/UI/GamePlay", .Level = 1, .UiType = UIType::SCREEN};
const UIDataInfo UIDataInfo::StoreMain = {.Name = "StoreMain", .UiPath = "Prefab/UI/Store", .Level = 1};
const UIDataInfo UIDataInfo::CommonRewardPop = {.Name = "CommonRewardPop", .UiPath = "Prefab/UI/Common", .Level = 3};
const UIDataInfo UIDataInfo::MainUIStoreOpenChest = {
    .Name = "MainUIStoreOpenChest", .UiPath = "Prefab/UI/MainUI", .Level = 5};
const UIDataInfo UIDataInfo::ChestProbabilityPop = {
    .Name = "ChestProbabilityPop", .UiPath = "Prefab/UI/Store", .Level = 1};
const UIDataInfo UIDataInfo::EquipDetail = {.Name = "EquipDetail", .UiPath = "Prefab/UI/Equip", .Level = 3};
// Name follows the template, not the member, so a lookup among open windows needs "EquipDown"
// here. The two EquipSynthesis entries and SlotMachine differ from their members in the same way.
const UIDataInfo UIDataInfo::EquipFallback = {.Name = "EquipDown", .UiPath = "Prefab/UI/Equip", .Level = 2};
const UIDataInfo UIDataInfo::EquipSynthesis = {
    .Name = "EquipMerge", .UiPath = "Prefab/UI/Equip", .Level = 1, .UiType = UIType::SCREEN};
// One level above EquipSynthesis, so it can open over that screen at once.
const UIDataInfo UIDataInfo::EquipSynthesis2 = {.Name = "EquipMergeSuccess", .UiPath = "Prefab/UI/Equip", .Level = 2};
const UIDataInfo UIDataInfo::GameMaster = {
    .Name = "GameMaster", .UiPath = "Prefab/UI/Common", .Level = 1, .HaveBlackBg = false};
const UIDataInfo UIDataInfo::PatrolEarningsPop = {
    .Name = "PatrolEarningsPop", .UiPath = "Prefab/UI/GamePlay", .Level = 1};
// Level 2 lets this open on top of PatrolEarningsPop; at level 1 it would wait until that one is
// no longer current.
const UIDataInfo UIDataInfo::PatrolQuickEarningsPop = {
    .Name = "PatrolQuickEarningsPop", .UiPath = "Prefab/UI/GamePlay", .Level = 2};
// The one Stackable entry: a further request made while it is open is kept for later, where the
// other entries would lose it.
const UIDataInfo UIDataInfo::SystemOpenPop = {
    .Name = "SystemOpenPop", .UiPath = "Prefab/UI/Guide", .Level = 5, .Stackable = true};
// The one entry on TopLayer. The level rule still ties it to the other level 5 windows.
const UIDataInfo UIDataInfo::GuideMain = {
    .Name = "GuideMain", .UiPath = "Prefab/UI/Guide", .Level = 5, .Layer = UILayer::TopLayer, .HaveBlackBg = false};
const UIDataInfo UIDataInfo::PlayerLevelUpPop = {.Name = "_PlayerLevelUpPop", .UiPath = "Prefab/UI/Player", .Level = 5};
const UIDataInfo UIDataInfo::ChapterOpenPop = {.Name = "ChapterOpenPop", .UiPath = "Prefab/UI/Guide", .Level = 5};
const UIDataInfo UIDataInfo::PlayerBagPop = {.Name = "_PlayerBagPop", .UiPath = "Prefab/UI/Player", .Level = 1};
const UIDataInfo UIDataInfo::CommonPackUse = {.Name = "CommonPackUse", .UiPath = "Prefab/UI/Common", .Level = 2};
const UIDataInfo UIDataInfo::ActivityRookieLogin = {
    .Name = "ActivityRookieLogin", .UiPath = "Prefab/UI/Activity", .Level = 1};
const UIDataInfo UIDataInfo::SlotMachine = {.Name = "BattleChestGold", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::BattleChestSkillPop = {
    .Name = "BattleChestSkillPop", .UiPath = "Prefab/UI/Battle", .Level = 1, .HaveBlackBg = false};
const UIDataInfo UIDataInfo::BattleAffixes = {.Name = "BattleAffixes", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::BattleChestAffixesPop = {
    .Name = "BattleChestAffixesPop", .UiPath = "Prefab/UI/Battle", .Level = 1};
const UIDataInfo UIDataInfo::PlayerMail = {.Name = "_PlayerMail", .UiPath = "Prefab/UI/Player", .Level = 1};
const UIDataInfo UIDataInfo::FirstPay = {.Name = "_FirstPay", .UiPath = "Prefab/UI/Payment", .Level = 1};
const UIDataInfo UIDataInfo::PlayerRank = {
    .Name = "_PlayerRank", .UiPath = "Prefab/UI/Player", .Level = 1, .UiType = UIType::SCREEN, .HaveBlackBg = false};
const UIDataInfo UIDataInfo::PlayerRankTaskPop = {
    .Name = "_PlayerRankTaskPop", .UiPath = "Prefab/UI/Player", .Level = 2};
const UIDataInfo UIDataInfo::CommonCarSkillPop = {
    .Name = "CommonCarSkillPop", .UiPath = "Prefab/UI/Common", .Level = 2};
const UIDataInfo UIDataInfo::CarCleared = {.Name = "CarCleared", .UiPath = "Prefab/UI/CarUI", .Level = 2};
const UIDataInfo UIDataInfo::CarPausePop = {.Name = "CarPausePop", .UiPath = "Prefab/UI/CarUI", .Level = 2};

}  // namespace velmarsk
