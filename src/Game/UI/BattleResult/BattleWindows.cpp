#include "Game/UI/BattleResult/BattleWindows.h"

#include <array>

#include "Core/Text/LocalManager.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/BattleChest/BattlePauseHold.h"
#include "Game/UI/BattleResult/BattleCleared.h"
#include "Game/UI/BattleResult/BattleSettlement.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk::BattleWindows {
namespace {

constexpr std::array kBattleWindows = {
    &UIDataInfo::BattleSelectSkill, &UIDataInfo::BattleCountPop,      &UIDataInfo::BattlePausePop,
    &UIDataInfo::BattleAttPop,      &UIDataInfo::BattleRevive,        &UIDataInfo::BattleCleared,
    &UIDataInfo::SlotMachine,       &UIDataInfo::BattleChestSkillPop, &UIDataInfo::BattleChestAffixesPop,
};

}  // namespace

std::span<const UIDataInfo* const> All() {
  return kBattleWindows;
}

void CloseAndResume(const UIDataInfo& window) {
  // Closed first, so that a window waiting behind it opens and keeps the pause.
  UIManager::Instance().CloseUI(window);
  BattlePauseHold::Release(window);
}

void CloseAll() {
  UIManager& windows = UIManager::Instance();
  // The waiting ones go first, or each close would open the next of them.
  for (const UIDataInfo* window : kBattleWindows) {
    windows.DropRequests(*window);
  }
  for (const UIDataInfo* window : kBattleWindows) {
    windows.CloseUI(*window);
  }
}

void AskToQuit(Action leave) {
  // The dialog's left button leaves, and its right one stays.
  UIManager::Instance().OpenUI(
      UIDataInfo::CommonTipsPop,
      {CommonTipsType::Normal, LocalManager::GetText("title_battle_01"), LocalManager::GetText("tips_battle_01"),
       LocalManager::GetText("btn_battle_01"), LocalManager::GetText("btn_battle_02"), std::move(leave), Action()});
}

void Quit() {
  BattleSettlement::Instance().PayHome();
  BattleCleared::GoHome();
}

}  // namespace velmarsk::BattleWindows
