#pragma once

#include <memory>
#include <vector>

#include "Game/UI/SkillChoice/BattleSelectSkillBase.h"

namespace velmarsk {

class BattleSkillChoiceOption;
class ItemLockButton;
namespace UI::Battle {
class ItemBattleSkill;
}

/// Runs the level-up window: shows the offers of the battle's skill choice and the role's weapons, takes one skill or
/// all of them, locks and redraws offers, and gives the role its level when it closes. The battle waits meanwhile.
class BattleSelectSkill : public LogicOf<BattleSelectSkillBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;

  /// Asks for fresh offers and fills the cards when `isInit` or when any offer was due; tells whether it filled them.
  bool SetOptionSkillUI(bool isInit);
  /// Fills card i and toggle i from offer i; the places beyond the list stay as they are, their cards hidden.
  void SetOptionSkillUI(const std::vector<std::shared_ptr<BattleSkillChoiceOption>>& options);
  void SetOwnWeaponSkillUI();
  void OnSelectSkill(UI::Battle::ItemBattleSkill* card);
  void OnLockClick(ItemLockButton* button);
  void UnlockAllSkill();
  /// The take-all, once its ad has paid out.
  void AddAllOptionSkill();
  void RefreshAutoCraftButton() {}

  /// Closes the window and gains the level, whether a skill was taken or not; the battle goes on unless something
  /// else holds it.
  static void ContinueGame();

 private:
  void OnRefreshClick();
  void OnAdRefreshClick();
  void OnAdAddAllClick();
  void OnAutoCraftClick() {}
  void OnStartClick();
  void OnDmgRankClick();
  void OnAttPopClick();
  Ref<UI::Battle::ItemBattleSkill> CardAt(size_t index) const;
  /// -1 when the card is not one of this window's.
  int PositionOf(const UI::Battle::ItemBattleSkill* card) const;

  std::vector<std::shared_ptr<BattleSkillChoiceOption>> _options;
};

}  // namespace velmarsk
