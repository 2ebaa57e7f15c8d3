#pragma once

#include "Game/Fight/Bullet/CommonBulletBase.h"

namespace velmarsk {

class BulletAnimatorModel;

/// A bullet whose body plays keyframe states.
class AnimatorBulletBase : public CommonBulletBase {
 public:
  OptionalRef<BulletAnimatorModel> bulletAnimatorModel;

  TEMPLATE_FIELDS(AnimatorBulletBase, CommonBulletBase, bulletAnimatorModel)
};

}  // namespace velmarsk
