#pragma once

#include "Game/Fight/Bullet/CommonBulletBase.h"

namespace velmarsk {

class LineStrip;

/// A beam's bullet: the line from the weapon to its target.
class RayBulletBase : public CommonBulletBase {
 public:
  const Ref<LineStrip>& Line() const { return line; }

  Ref<LineStrip> line;

  TEMPLATE_FIELDS(RayBulletBase, CommonBulletBase, line)
};

}  // namespace velmarsk
