#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/HpBar/HPBarLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"
#include "Game/Fight/View/BaseAnimator.h"
#include "Game/Fight/View/BaseSkeleton.h"
#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

void RegisterFightEnemyViews() {
  RegisterComponents<BattleComponentBase, BaseAnimator, BaseSkeleton>();
  RegisterView<HPBarBase, HPBarLogic>();
  RegisterView<HpBarEnemyBase, HpBarEnemyLogic>();
}

}  // namespace velmarsk
