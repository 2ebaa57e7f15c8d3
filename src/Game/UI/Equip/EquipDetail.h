#pragma once

#include "Game/UI/Equip/EquipData.h"
#include "Game/UI/Equip/EquipDetailBase.h"

namespace velmarsk {

class Animator;
class Button;

/// Shows one piece. For an owned one it also sends the wear, remove and upgrade requests, and opens the revert window.
/// After an upgrade it stays open: the level event of the reply refreshes it while the light plays.
class EquipDetail : public LogicOf<EquipDetailBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  void UpdateUpgradeText();
  void LevelUpdate(const EquipPtr& piece);
  void OnEquipClick();
  void OnRemoveClick();
  void OnUpgradeClick();
  void OnOneTouchUpgradeClick();
  void OnFallbackClick();
  void PlayAnim();
  void CloseAnim();
  void CleanTimer();

  /// The levels that the one-touch upgrade asks for: as many as the player can pay at once, up to the cap; 0 when not
  /// even one.
  static int AffordableLevels(const EquipData& piece);

 private:
  void ShowLevel();
  /// Hides the price and the upgrade buttons at the cap.
  void ShowCap();
  bool CanPayOneLevel() const;

  EquipPtr _data;
  bool _offersActions = false;
  Ref<Button> _btnUpgrade;
  Ref<Button> _btnOneTouchUpgrade;
  Ref<Animator> _animator;
  int aniTimerId = 0;
};

}  // namespace velmarsk
