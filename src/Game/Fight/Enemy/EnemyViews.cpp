/*
 * Ties the enemy figures and health bars to the view system: components that need no logic class
 * are registered by type alone, while each view is registered together with the logic that drives
 * it.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Enemy/CommonEnemyLogic.h"
#include "Game/Fight/Enemy/EnemyAnimatorModel.h"
#include "Game/Fight/Enemy/EnemySkeletalLogic.h"
#include "Game/Fight/Enemy/EnemySkeletonModel.h"
#include "Game/Fight/Enemy/EnemySpriteLogic.h"
#include "Game/Fight/HpBar/HPBarLogic.h"
#include "Game/Fight/HpBar/HpBarEnemyLogic.h"
#include "Game/Fight/View/BaseAnimator.h"
#include "Game/Fight/View/BaseSkeleton.h"
#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

void RegisterFightEnemyViews() {
  RegisterComponents<BattleComponentBase, BaseAnimator, BaseSkeleton>();
  RegisterComponents<EnemyAnimatorModel, EnemyAnimatorModel2, EnemySkeletonModel>();
  RegisterView<CommonEnemyBase, CommonEnemyLogic>();
  // The pair has to agree with the logic's own declaration: EnemySpriteLogic is a
  // LogicOf<EnemySpriteModelBase, ...>, so that view stands first here.
  RegisterView<EnemySpriteModelBase, EnemySpriteLogic>();
  RegisterView<EnemySkeletalModelBase, EnemySkeletalLogic>();
  RegisterView<HPBarBase, HPBarLogic>();
  RegisterView<HpBarEnemyBase, HpBarEnemyLogic>();
}

}  // namespace velmarsk
