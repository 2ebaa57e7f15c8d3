/*
 * Registers the views of the skill choice windows in one call. A view that has logic is registered
 * as a pair with its logic class; plain components are registered by themselves.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/SkillChoice/BattleSelectSkill.h"
#include "Game/UI/SkillChoice/CommonSkillDetail.h"
#include "Game/UI/SkillChoice/ItemBattleSkill.h"
#include "Game/UI/SkillChoice/ItemLockButton.h"
#include "Game/UI/SkillChoice/ItemSkillBanner.h"
#include "Game/UI/SkillChoice/ItemSkillBase.h"
#include "Game/UI/SkillChoice/SkillSel/ItemBattleSkill.h"
#include "Game/UI/SkillChoice/SkillSel/SkillSel.h"

namespace velmarsk {

void RegisterSkillChoiceViews() {
  RegisterView<BattleSelectSkillBase, BattleSelectSkill>();
  RegisterView<ItemBattleSkillBase, UI::Battle::ItemBattleSkill>();
  RegisterView<ItemLockButtonBase, ItemLockButton>();
  RegisterView<ItemSkillBannerBase, ItemSkillBanner>();
  RegisterView<CommonSkillDetailBase, CommonSkillDetail>();
  // The skill cell's logic stays unmade: its tip has nothing to show yet.
  RegisterComponents<ItemSkillBase>();
  // Unqualified, ItemBattleSkill is here the plain card component of this namespace, not the logic
  // class of the same name in UI::Battle that is paired above.
  RegisterComponents<SkillSel, ItemBattleSkill>();
}

}  // namespace velmarsk
