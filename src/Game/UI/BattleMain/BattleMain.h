#pragma once

#include <string>
#include <vector>

#include "Game/Fight/Character/ICharacter.h"
#include "Game/UI/BattleMain/BattleMainBase.h"

namespace velmarsk {

/// Keeps the battle screen up to date from the battle's events and counters, drives the virtual joystick from the
/// on-screen stick every frame, opens the level-up choice, and plays the flashes and the weapon's reach.
class BattleMain : public LogicOf<BattleMainBase> {
 public:
  /// The reach that covers the whole screen, and beyond.
  static constexpr int kWholeScreenRange = 999;

  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  /// The pause window, over a paused battle.
  void Pause();
  void ShowSelectSkill();

  void UpdateLevel();
  void UpdateExpBar();
  void UpdateKillNumber(int kills);
  /// Adds a gain to the battle's gold.
  void UpdateGoldCoin(int gain);
  void UpdateSkillCurrency(int currency);
  void UpdateHpBar(float rate);
  void UpdateBossName(const std::string& key);
  void RefreshRound();
  void OnRoundEnd() { RefreshRound(); }

  /// A white flash up to `maxAlpha` and back over `duration` seconds, unless one runs.
  void FlashScreen(float duration, float maxAlpha);
  /// The red edge for `duration` seconds, unless it shows.
  void FlashScreenRound(float duration);
  /// Shades the screen beyond `range` map units right of the role; 0 hides the shade, 999 or more covers it all.
  void ShowWeaponRange(int range);

  void OnAddWeapon(const WeaponList& weapons);
  void OnRemoveWeapon(const WeaponList& weapons);

  bool IsFlashing() const { return _isFlashing; }
  bool IsFlashRoundIng() const { return _isFlashRoundIng; }

 private:
  void OnUpdate();
  void OnUpdate1000ms();
  void RefreshTime();
  void RefreshTitle();
  void HookWeaponSlots();
  void OnClickButtonAd();
  void OnAdDialogCancel();
  void OnAdDialogConfirm();
  void OnFlashEnd();
  void OnFlashRoundEnd();
  void OnBossHp(float rate) { UpdateHpBar(rate); }
  void OnBossStart(const std::vector<int>& groups) { _view->StartBattleBoss(groups); }
  void OnBossExit() { _view->ExitBossState(); }
  void OnEventComing(int groupId) { _view->EventComingState(groupId); }

  bool _isFlashing = false;
  bool _isFlashRoundIng = false;
  int _flashRoundIngTimerId = 0;
  int _gold = 0;
};

}  // namespace velmarsk
