#pragma once

#include <string_view>

#include "Game/Fight/View/BattleComponentBase.h"

namespace velmarsk {

/// The view of a bullet's template under "Prefab/Fight/Bullet/". Its collider bindings report contacts here; the body
/// is what turns and grows.
class CommonBulletBase : public BattleComponentBase {
 public:
  /// The view's object and all below it go to that physics layer.
  void SetLayerMask(std::string_view layerName);
  /// Degrees about z.
  void SetBulletBodyRotation(float angle);
  const Ref<GameObject>& GetBulletBody() const { return bulletBody; }
  /// Leaves the body alone when it has that scale already.
  void SetBulletBodyScale(Vec3 scale);

  Ref<GameObject> bulletBody;

  TEMPLATE_FIELDS(CommonBulletBase, BattleComponentBase, bulletBody)
};

}  // namespace velmarsk
