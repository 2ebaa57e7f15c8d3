/*
 * Pairs each equipment view with the logic class that fills its actions and reacts to its events.
 * A new equipment view with logic needs its own pair here.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Equip/EquipDetail.h"
#include "Game/UI/Equip/EquipFallback.h"
#include "Game/UI/Equip/EquipMain.h"
#include "Game/UI/Equip/EquipSynthesis.h"
#include "Game/UI/Equip/EquipSynthesis2.h"
#include "Game/UI/Equip/ItemEquip.h"
#include "Game/UI/Equip/ItemEquipSkill.h"
#include "Game/UI/Equip/MainUIEquipRedPoint.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

void RegisterEquipViews() {
  RegisterView<ItemEquipBase, ItemEquip>();
  RegisterView<EquipMainBase, EquipMain>();
  RegisterView<MainUIEquipRedPointBase, MainUIEquipRedPoint>();
  RegisterView<EquipDetailBase, EquipDetail>();
  RegisterView<ItemEquipSkillBase, ItemEquipSkill>();
  RegisterView<EquipFallbackBase, EquipFallback>();
  RegisterView<EquipSynthesisBase, EquipSynthesis>();
  RegisterView<EquipSynthesis2Base, EquipSynthesis2>();
  // The merge animation's component goes in without a partner, because it declares its frame event
  // itself and has no LogicOf class beside it.
  RegisterComponents<MergeSuccessAnim>();
}

}  // namespace velmarsk
