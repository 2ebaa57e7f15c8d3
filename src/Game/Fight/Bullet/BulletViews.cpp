/*
 * Registers the bullet views with their logic classes, and the two animated body models as plain
 * components.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/LineStrip.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Bullet/AnimatorBulletLogic.h"
#include "Game/Fight/Bullet/BulletAnimatorModel.h"
#include "Game/Fight/Bullet/BulletSkeletonModel.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/RayBulletLogic.h"
#include "Game/Fight/Bullet/SkeletalBulletLogic.h"

namespace velmarsk {

// Each pair joins a view to the logic written for its fields: RayBullet, for one, asks its
// RayBulletBase for a RayBulletLogic.
void RegisterFightBulletViews() {
  RegisterView<CommonBulletBase, CommonBulletLogic>();
  RegisterView<AnimatorBulletBase, AnimatorBulletLogic>();
  RegisterView<SkeletalBulletBase, SkeletalBulletLogic>();
  RegisterView<RayBulletBase, RayBulletLogic>();
  RegisterComponents<BulletAnimatorModel, BulletSkeletonModel>();
}

}  // namespace velmarsk
