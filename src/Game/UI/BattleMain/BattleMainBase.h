#pragma once

#include <string>
#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Animator;
class FadeGroup;
class Image;
class Joystick;
class Text;
class TextPlus;
class BattleWeaponSkillSimpleBase;

/// The battle screen: time, round, kills, gold, level and experience, the chapter's title, the boss bar and the
/// warnings, the five weapon slots, the stick, the pause button, the flashes and the weapon's reach. BattleMain feeds
/// it; the warnings and the boss state it runs itself.
class BattleMainBase : public ComponentBase {
 public:
  void OnClickPause() { OnPauseClick(); }
  void OnClickButtonAd() { OnClickButtonAdAction(); }
  void OnDebugBtnClick() { OnDebugClick(); }

  void SetTimeText(std::string time);
  void UpdateLevel(int level);
  void UpdateKillNumber(int kills);
  void UpdateSkillCurrencyNumber(int currency);
  void UpdateGoldCoin(int gold);
  /// min(cur / total, 1), and full for a need of nothing.
  void SetExpBar(float cur, float total);
  void SetHpBar(float rate);
  void SetBossName(const std::string& key);
  /// The ad button never shows; the speed control always does.
  void SetAdButton(bool show);
  /// A boss (a monster group id) or a monster tide (0) is on its way.
  void EventComingState(int groupId);
  /// The boss of the first monster group of the list has come.
  void StartBattleBoss(const std::vector<int>& groups);
  void ExitBossState();

  Ref<Joystick> joystick;
  Ref<Text> timeText;
  Ref<TextPlus> roundText;
  Ref<TextPlus> textTitleName;
  Ref<Text> killNumberText;
  Ref<Text> goldNumberText;
  Ref<Text> skillGoldText;
  Ref<Text> levelText;
  Ref<Image> expBar;
  Ref<GameObject> normalBar;
  Ref<GameObject> bossBar;
  Ref<Image> bossHp;
  Ref<TextPlus> bossName;
  Ref<GameObject> warnTip;
  Ref<Animator> warnTipAnimator;
  Ref<FadeGroup> canvasGroup;
  Ref<GameObject> bossWarnText;
  Ref<GameObject> monsterTideWarnText;
  Ref<GameObject> buttonMagnetic;
  Ref<GameObject> buttonSpeedUp;
  Ref<GameObject> debugBtn;
  Ref<Image> shakeImage;
  Ref<Image> redVignetteImage;
  /// Slot n at index n - 1.
  std::vector<Ref<BattleWeaponSkillSimpleBase>> weaponList;
  Ref<GameObject> rangeIndicator;

  Action OnPauseClick;
  Action OnClickButtonAdAction;
  Action OnDebugClick;

 protected:
  void OnStart() override;

 private:
  /// Waits out the banner's animation and a second, then fades it away.
  Task<> HideWarning();
  void ShowBossName(int groupId);

  TEMPLATE_FIELDS(BattleMainBase, ComponentBase, joystick, timeText, roundText, textTitleName, killNumberText,
                  goldNumberText, skillGoldText, levelText, expBar, normalBar, bossBar, bossHp, bossName, warnTip,
                  warnTipAnimator, canvasGroup, bossWarnText, monsterTideWarnText, buttonMagnetic, buttonSpeedUp,
                  debugBtn, shakeImage, redVignetteImage, weaponList, rangeIndicator, OnClickPause, OnClickButtonAd,
                  OnDebugBtnClick)
};

}  // namespace velmarsk
