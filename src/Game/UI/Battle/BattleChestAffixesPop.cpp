/*
 * Opens the affix pop-up with the affixes of one battle and difficulty at parameter index 0, where
 * the inherited OnShow looks for them.
 */
#include "Game/UI/Battle/BattleChestAffixesPop.h"

#include "Game/Common/UIManager.h"
#include "Game/UI/Challenge/DailyChallenge.h"

namespace velmarsk {

void BattleChestAffixesPop::ShowAffixesInfos(int battleId, int diff, Action closeCallBack) {
  UIManager::Instance().OpenUI(UIDataInfo::BattleChestAffixesPop, std::move(closeCallBack),
                               {DailyChallenge::GetAffixesInfos(battleId, diff)});
}

}  // namespace velmarsk
