#pragma once

#include "Game/UI/BattleResult/BattlePausePopBase.h"

namespace velmarsk {

/// The older pause window, opened with the coin, kill, gold and skill-point counts. It resumes the battle only through
/// its continue button.
class BattlePausePop : public LogicOf<BattlePausePopBase> {
 public:
  void OnBase() override;
  void OnStart() override;

  void Continue();
  void ShowData();
  /// Switches the music and the sound effects, each on its own.
  void SetSound();
  void BackToHome();
  void Confirm();
  void Cancel() {}

 private:
  void InitWeaponUI();
  void InitProp();
  void InitAtt();
};

}  // namespace velmarsk
