/*
 * Pairs the view classes of the battle screen with the logic classes that drive them, one
 * RegisterView call for each pair. The engine headers included here complete types that the view
 * headers only forward-declare.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/BattleMain/BattleItemSkill.h"
#include "Game/UI/BattleMain/BattleMain.h"
#include "Game/UI/BattleMain/BattleMainTouch.h"
#include "Game/UI/BattleMain/BattleSkillModuleBase.h"
#include "Game/UI/BattleMain/BattleWeaponSkill.h"
#include "Game/UI/BattleMain/CommonGameSpeed.h"
#include "Game/UI/BattleMain/FightTips.h"

namespace velmarsk {

void RegisterBattleMainViews() {
  RegisterView<BattleMainBase, BattleMain>();
  RegisterView<BattleMainTouchBase, BattleMainTouch>();
  RegisterView<FightTipBase, FightTips>();
  RegisterView<CommonGameSpeedBase, CommonGameSpeed>();
  RegisterView<BattleWeaponSkillSimpleBase, BattleWeaponSkillSimple>();
  // This view and its logic derive from the simple pair registered above, yet they are registered
  // as a pair of their own.
  RegisterView<BattleWeaponSkillBase, BattleWeaponSkill>();
  RegisterView<BattleItemSkillBase, BattleItemSkill>();
  RegisterView<BattleSkillModuleBase, BattleSkillModuleLogic>();
}

}  // namespace velmarsk
