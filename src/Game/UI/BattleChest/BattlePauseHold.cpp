/*
 * Decides whether a closing window may resume the battle by asking the window manager about a
 * fixed list of windows; no count of pauses is kept. A window that pauses the battle therefore has
 * to be in kBattleWindows, or another one closing would resume the battle beneath it.
 */
#include "Game/UI/BattleChest/BattlePauseHold.h"

#include <array>

#include "Engine/Scene/GameObject.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/FightManager.h"

namespace velmarsk {
namespace {

/// Every window that pauses the battle while it shows.
const std::array<const UIDataInfo*, 9> kBattleWindows = {
    &UIDataInfo::BattlePausePop, &UIDataInfo::BattleSelectSkill,   &UIDataInfo::BattleCountPop,
    &UIDataInfo::BattleAttPop,   &UIDataInfo::BattleRevive,        &UIDataInfo::BattleCleared,
    &UIDataInfo::SlotMachine,    &UIDataInfo::BattleChestSkillPop, &UIDataInfo::BattleChestAffixesPop,
};

}  // namespace

bool BattlePauseHold::IsHeldBesides(const UIDataInfo* closing) {
  const FightManager& fight = FightManager::Instance();
  // Counts as held, so Release leaves the fight alone once the canvas is gone or the role has
  // died.
  if (!fight.BattleUICanvas || fight.IsDied) {
    return true;
  }
  const UIManager& windows = UIManager::Instance();
  for (const UIDataInfo* window : kBattleWindows) {
    // Compared by address: closing must point to the very object in the list. Null matches no
    // entry, so then every window counts.
    if (window != closing && windows.IsOpen(*window)) {
      return true;
    }
  }
  return false;
}

void BattlePauseHold::Release(const UIDataInfo* closing) {
  if (!IsHeldBesides(closing)) {
    FightManager::Instance().ResumeFight();
  }
}

}  // namespace velmarsk
