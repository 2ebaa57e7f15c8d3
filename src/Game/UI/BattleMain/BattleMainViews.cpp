#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/BattleMain/BattleItemSkill.h"
#include "Game/UI/BattleMain/BattleSkillModuleBase.h"
#include "Game/UI/BattleMain/BattleWeaponSkill.h"

namespace velmarsk {

void RegisterBattleMainViews() {
  RegisterView<BattleWeaponSkillSimpleBase, BattleWeaponSkillSimple>();
  RegisterView<BattleWeaponSkillBase, BattleWeaponSkill>();
  RegisterView<BattleItemSkillBase, BattleItemSkill>();
  RegisterView<BattleSkillModuleBase, BattleSkillModuleLogic>();
}

}  // namespace velmarsk
