#pragma once

#include "Game/UI/Talent/TalentTipsBase.h"

namespace velmarsk {

/// Fills the tips panel, unlocks the talent when the player can pay in gold, and closes at a touch elsewhere.
class TalentTips : public LogicOf<TalentTipsBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;

  void Init(int talentId);

 private:
  void OnUnlockClick() const;
  void HideOnTouchOutside() const;

  int _costId = 0;
  int _costNum = 0;
  /// Of the talent shown.
  int _type = 0;
};

}  // namespace velmarsk
