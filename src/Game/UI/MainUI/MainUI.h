#pragma once

#include "Game/UI/MainUI/MainUIBase.h"

namespace velmarsk {

/// What MAIN_UI_TOGGLE carries.
namespace MainTab {
inline constexpr int Store = 1;
inline constexpr int Equipment = 2;
inline constexpr int Battle = 3;
inline constexpr int Skills = 4;
inline constexpr int Talents = 5;
inline constexpr int Car = 6;
}  // namespace MainTab

/// Switches the main screen's pages and keeps its counters true. There is one for the whole run: it is only hidden
/// during a battle or a car run, and its counters follow the player even then.
class MainUI : public LogicOf<MainUIBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void SetChChestRedPoint(bool isShown) const { _view->_chChestRedPoint->SetActive(isShown); }
  /// Shows the task dot while a sign-in, a task chest, a daily task or an achievement is ready, and hides it after.
  void SetTaskRedDot() const;
  void SevenDayChallengeUpdate() const;
  /// Marks the store while a gift or gold claim is left, or the player holds enough chest keys. It never clears it.
  static void CheckStoreRedDot();

  void OnBottomToggleChanged(int tab, bool isOn) const;
  /// The form of MAIN_UI_TOGGLE: turns that tab's toggle on as well.
  void OnBottomToggleChanged(int tab) const;

 private:
  void OnJumpToStoreClick(int type) const;
  void OnGoldChallengeClick() const;
  void OnCarParts() const;
  void OnLevelChange(int level) const { _view->SetLevel(level); }
  void OnExpChange(int exp) const { _view->SetExp(exp); }
  void OnEnergyChange(int energy) const { _view->SetEnergyNum(energy); }
  void OnGoldCoinsChange(int64_t gold) const { _view->SeGoldNum(gold); }
  void OnDiamondChange(int64_t diamonds) const { _view->SetGemNum(diamonds); }
  void OnItemChange(int itemId) const;
  void HideMenu(bool isHidden) const;
  void InitBasicInfo();
};

}  // namespace velmarsk
