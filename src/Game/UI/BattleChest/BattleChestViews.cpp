/*
 * Registers the chest window and the slot machine window, each as a view class with its logic
 * class, together with three components: the chest's slot and item, and the slot machine's scroll
 * view.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Battle/RewardItem.h"
#include "Game/UI/BattleChest/BattleChestSkillPop.h"
#include "Game/UI/BattleChest/SlotMachine.h"
#include "Game/UI/BattleChest/SlotMachineScrollView.h"

namespace velmarsk {

void RegisterBattleChestViews() {
  RegisterComponents<SkillChestSlot, SkillChestItem, SlotMachineScrollView>();
  RegisterView<BattleChestSkillPopBase, BattleChestSkillPop>();
  RegisterView<SlotMachineBase, SlotMachine>();
}

}  // namespace velmarsk
