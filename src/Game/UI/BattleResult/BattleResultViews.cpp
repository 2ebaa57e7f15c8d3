/*
 * Pairs each view class of the battle's result windows, and of the attribute row, with the logic
 * class that works on it. The view type given here must be the one the logic class names in
 * LogicOf, as BattlePausePop does with BattlePausePopBase.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/BattleMain/BattleWeaponSkillSimpleBase.h"
#include "Game/UI/BattleResult/BattleAttPop.h"
#include "Game/UI/BattleResult/BattleCleared.h"
#include "Game/UI/BattleResult/BattleCountPop.h"
#include "Game/UI/BattleResult/BattlePausePop.h"
#include "Game/UI/BattleResult/BattleRevive.h"
#include "Game/UI/BattleResult/ItemAttDesc.h"

namespace velmarsk {

void RegisterBattleResultViews() {
  RegisterView<BattleClearedBase, BattleCleared>();
  RegisterView<BattleReviveBase, BattleRevive>();
  RegisterView<ItemAttDescBase, ItemAttDesc>();
  RegisterView<BattleAttPopBase, BattleAttPop>();
  RegisterView<BattlePausePopBase, BattlePausePop>();
  RegisterView<BattleCountPopBase, BattleCountPop>();
}

}  // namespace velmarsk
