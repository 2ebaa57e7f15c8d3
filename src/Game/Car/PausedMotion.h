#pragma once

#include "Engine/Base/Math.h"

namespace velmarsk {

class RigidBody;

/// How a body of the car run takes "PauseCar": it is not frozen, for it stays simulated and falls and is pushed as
/// ever; its velocity and spin as the pause began are noted, and given back as the pause ends.
struct PausedMotion {
  /// Notes the motion when `paused`, gives it back otherwise.
  void Follow(RigidBody& body, bool paused);

  Vec2 savedVelocity{0};
  float savedAngularVelocity = 0;
};

}  // namespace velmarsk
