/*
 * Registers the reward row as a component and the two affix windows, each as a view class with its
 * logic class.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Battle/BattleChestAffixesPop.h"

namespace velmarsk {

void RegisterBattleViews() {
  RegisterComponents<RewardItem>();
  RegisterView<BattleAffixesBase, BattleAffixes>();
  RegisterView<BattleChestAffixesPopBase, BattleChestAffixesPop>();
}

}  // namespace velmarsk
