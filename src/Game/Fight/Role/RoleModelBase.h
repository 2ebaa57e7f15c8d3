#pragma once

#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

class RoleSkeletonModel;

/// The view of the role's template, "Prefab/Fight/Role/MimicZombie". Its damage collider reports body contacts here.
class RoleModelBase : public BattleComponentBase {
 public:
  /// Mirrored to face left or right.
  Ref<GameObject> body;
  OptionalRef<RoleSkeletonModel> headSkeletonModel;
  OptionalRef<RoleSkeletonModel> bodySkeletonModel;

  TEMPLATE_FIELDS(RoleModelBase, BattleComponentBase, body, headSkeletonModel, bodySkeletonModel)
};

}  // namespace velmarsk
