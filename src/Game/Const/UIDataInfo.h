#pragma once

#include <string>
#include <string_view>

namespace velmarsk {

enum class UILayer { BaseLayer = 0, TopLayer = 1 };
enum class UIType { POP = 0, SCREEN = 1, SCREENMAIN = 2 };

/// Describes one window to UIManager. The static members are the catalogue of all there are.
struct UIDataInfo {
  /// The path of the content template.
  std::string FullPath() const;
  /// The path of the frame template.
  std::string_view UIBgPath() const;

  /// The file name of the content template, and the window's key among those that are open.
  std::string_view Name;
  std::string_view UiPath;
  /// A request waits while a window of the same level is current. Any other level opens on top at once.
  int Level = 1;
  UIType UiType = UIType::POP;
  UILayer Layer = UILayer::BaseLayer;
  bool HaveBlackBg = true;
  bool EnableClickBlackBg = true;
  /// A request for a window that is already open is queued instead of dropped.
  bool Stackable = false;

  static const UIDataInfo MainUI;
  static const UIDataInfo TaskMainPop;
  static const UIDataInfo CommonTipsPop;
  static const UIDataInfo EnergyBuy;
  static const UIDataInfo CommonTips;
  static const UIDataInfo CommonBuyItemPop;
  static const UIDataInfo BattlePausePop;
  static const UIDataInfo BattleSelectSkill;
  static const UIDataInfo BattleCountPop;
  static const UIDataInfo BattleAttPop;
  static const UIDataInfo BattleRevive;
  static const UIDataInfo BattleCleared;
  static const UIDataInfo MainLevelReward;
  static const UIDataInfo ActivitySevenDayFirst;
  static const UIDataInfo MainLevelSelect;
  static const UIDataInfo PlayChallengeDailyEventMain;
  static const UIDataInfo StoreMain;
  static const UIDataInfo CommonRewardPop;
  static const UIDataInfo MainUIStoreOpenChest;
  static const UIDataInfo ChestProbabilityPop;
  static const UIDataInfo EquipDetail;
  static const UIDataInfo EquipFallback;
  static const UIDataInfo EquipSynthesis;
  static const UIDataInfo EquipSynthesis2;
  static const UIDataInfo GameMaster;
  static const UIDataInfo PatrolEarningsPop;
  static const UIDataInfo PatrolQuickEarningsPop;
  static const UIDataInfo SystemOpenPop;
  static const UIDataInfo GuideMain;
  static const UIDataInfo PlayerLevelUpPop;
  static const UIDataInfo ChapterOpenPop;
  static const UIDataInfo PlayerBagPop;
  static const UIDataInfo CommonPackUse;
  static const UIDataInfo ActivityRookieLogin;
  static const UIDataInfo SlotMachine;
  static const UIDataInfo BattleChestSkillPop;
  static const UIDataInfo BattleAffixes;
  static const UIDataInfo BattleChestAffixesPop;
  static const UIDataInfo PlayerMail;
  static const UIDataInfo FirstPay;
  static const UIDataInfo PlayerRank;
  static const UIDataInfo PlayerRankTaskPop;
  static const UIDataInfo CommonCarSkillPop;
  static const UIDataInfo CarCleared;
  static const UIDataInfo CarPausePop;
};

}  // namespace velmarsk
