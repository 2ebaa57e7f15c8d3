#pragma once

#include "Game/UI/SkillChoice/CommonSkillDetailBase.h"

namespace velmarsk {

/// Runs the weapon bubble: merging the slot's weapon with its twin, or offering it for sale.
class CommonSkillDetail : public LogicOf<CommonSkillDetailBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;

  void Init(int price, int pos);
  /// Puts the bubble above `target`, kept inside the half-width of 540 either side of the centre.
  void SetShowPos(const GameObject& target);
  void MackSold();

  /// The weapon slot, from 1.
  int Pos = 0;

 private:
  void OnCraft();
  void OnDel();
  void Hide();
};

}  // namespace velmarsk
