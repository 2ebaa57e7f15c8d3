/*
 * Registers the component types of the role's side of the battle. Plain components go in by
 * themselves, while a view is registered with the logic class that drives it.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/Fight/Mimic/Leg2D.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"
#include "Game/Fight/Role/MoveJoyBase.h"
#include "Game/Fight/Role/RoleAnimatorModel.h"
#include "Game/Fight/Role/RoleLogic.h"
#include "Game/Fight/Role/RoleSkeletonModel.h"
#include "Game/Fight/View/ColliderProxyBase.h"

namespace velmarsk {

void RegisterFightRoleViews() {
  RegisterComponents<AttackColliderBase, DamgeColliderBase, RoleAnimatorModel, MoveJoyBase, RoleSkeletonModel>();
  // The view type comes first and its logic second; RoleLogic is written against this same view
  // type.
  RegisterView<RoleModelBase, RoleLogic>();
  RegisterView<MimicModelBase, MimicRoleLogic>();
  RegisterView<MimicLegBase, Leg2D>();
}

}  // namespace velmarsk
