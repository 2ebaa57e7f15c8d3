#pragma once

#include "Game/Fight/Bullet/CommonBulletBase.h"

namespace velmarsk {

class BulletSkeletonModel;

/// A bullet whose body is a skeletal figure.
class SkeletalBulletBase : public CommonBulletBase {
 public:
  OptionalRef<BulletSkeletonModel> bulletSkeletonModel;

  TEMPLATE_FIELDS(SkeletalBulletBase, CommonBulletBase, bulletSkeletonModel)
};

}  // namespace velmarsk
