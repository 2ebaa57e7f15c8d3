#pragma once

#include "Game/Fight/Bullet/AbstractBullet.h"

namespace velmarsk {

/// A bullet as the base makes it.
class NormalBullet final : public AbstractBullet {};

}  // namespace velmarsk
